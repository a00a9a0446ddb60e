// What the clipboard commands make of texts: the clipboard's text as the holding field takes it,
// the test and separators of a pasted timecode, and the confirmation of a copy.
#pragma once

#include <QString>
#include <optional>

// The longest text the holding field keeps.
inline constexpr int kHeldLength = 11;

// The clipboard's text as the holding field takes it: up to its first line break, at most 11 characters.
QString HeldClipboardText(const QString &clipboard);

// A text pasted or dropped into a timecode field, in the forms editors copy out of other tools (see
// engine/loosetimecode.h: 1:02:03:04, 01.02.03.04, 01 02 03 04, 10:00, 2512, a trailing word), given
// back as eleven characters with the active tab's separator (";" on the drop-frame tab). Only the
// first line is read. When it is no timecode, `timecode` is empty and `reason` says why, as the end
// of a sentence ("'x' is not a digit or a separator.").
struct TimecodeReading {
    std::optional<QString> timecode;
    QString reason;
};
TimecodeReading ReadPastedTimecode(const QString &text, bool dropFrame);
inline std::optional<QString> PastedTimecode(const QString &text, bool dropFrame)
{
    return ReadPastedTimecode(text, dropFrame).timecode;
}

// A value as the program itself writes timecodes: exactly hh:mm:ss:ff (":" or ";"), given back with
// the active tab's separator. What the memories hold and what the holding field passes on to them
// (a copied Frames count such as 1802 is no timecode there, though a paste would read it as one).
std::optional<QString> ExactTimecode(const QString &text, bool dropFrame);

// A number pasted or dropped into the percentage or a frame field: the held text without the blanks
// around it (a document cell holds no blank).
QString PastedNumber(const QString &held);

// A timecode field's zero, with the active tab's separator.
QString ZeroTimecode(bool dropFrame);

// A text from another program dropped on a frame field: its first line, without the blanks around
// it, when that is a whole number the field can hold (at most 9 characters, an optional sign);
// empty otherwise.
std::optional<QString> DroppedFrameNumber(const QString &text);

// The status text after a copy: "01:00:00:00 - copied to clipboard".
QString CopiedStatusText(const QString &copied);

// The status text after a paste or drop into a timecode field whose text was no timecode; the field
// keeps its value. `source` is "Clipboard text" or "Dropped text"; a long text is shown cut short:
// "Clipboard text '01-02-03-04' is not a timecode: '-' is not a digit or a separator."
QString NotATimecodeStatusText(const QString &source, const QString &text, const QString &reason);
