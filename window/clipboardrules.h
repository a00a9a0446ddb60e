// What the clipboard commands make of texts: the clipboard's text as the holding field takes it,
// the test and separators of a pasted timecode, and the confirmation of a copy.
#pragma once

#include <QString>
#include <optional>

// The longest text the holding field keeps.
inline constexpr int kHeldLength = 11;

// The clipboard's text as the holding field takes it: up to its first line break, at most 11 characters.
QString HeldClipboardText(const QString &clipboard);

// A held text pasted into a timecode field: eight digits in two-digit groups, each group after the
// first led by ":" or ";" (01:02:03:04, 01;02;03;04), given back with the active tab's separator
// (";" on the drop-frame tab). Empty when the text is not such a timecode.
std::optional<QString> PastedTimecode(const QString &held, bool dropFrame);

// A timecode field's zero, with the active tab's separator.
QString ZeroTimecode(bool dropFrame);

// The status text after a copy: "01:00:00:00 - copied to clipboard".
QString CopiedStatusText(const QString &copied);

// The status text after a paste into a timecode field whose text was no timecode.
QString NotATimecodeStatusText();
