// The texts of the clipboard commands.
#include "window/clipboardrules.h"

#include <algorithm>

#include "engine/loosetimecode.h"
#include "engine/timecode.h"
#include "window/memories.h"

namespace {

// The longest part of a refused text that a status message quotes.
constexpr qsizetype kQuotedLength = 24;

// The text before its first line feed or carriage return; the whole text when it has neither, and
// empty for an empty text.
QString FirstLine(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    return text.left(end);
}

// Zero-padded to at least two digits, so 5 gives "05"; a value of 100 or more keeps all its
// digits.
QString TwoDigits(std::int32_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString HeldClipboardText(const QString &clipboard)
{
    // Starts at the full size so a text with no line break is kept whole before the cut:
    // "01:02:03:04:05\n" gives "01:02:03:04".
    qsizetype end = clipboard.size();
    for (qsizetype i = 0; i < clipboard.size(); ++i) {
        if (clipboard[i] == u'\n' || clipboard[i] == u'\r') {
            end = i;
            break;
        }
    }
    return clipboard.left(std::min<qsizetype>(end, kHeldLength));
}

TimecodeReading ReadPastedTimecode(const QString &text, bool dropFrame)
{
    const QString line = FirstLine(text);
    const QByteArray bytes = line.toUtf8();
    // The loose parser reads UTF-8 bytes, so its fault position `read.at` is a byte offset, not a
    // QString index.
    const LooseTimecode read = readLooseTimecode(std::string_view(bytes.constData(), bytes.size()));
    if (read.value) {
        const Timecode &tc = *read.value;
        const QString separator = dropFrame ? QStringLiteral(";") : QStringLiteral(":");
        // Rebuilt from the parsed fields, so every accepted form comes back as eleven characters:
        // hours 1, minutes 2, seconds 3, frames 4 gives "01:02:03:04", or "01;02;03;04" on the
        // drop-frame tab.
        return {TwoDigits(tc.hours) + separator + TwoDigits(tc.minutes) + separator + TwoDigits(tc.seconds) +
                    separator + TwoDigits(tc.frames),
                QString()};
    }
    QString reason;
    if (read.fault == LooseTimecodeFault::NotADigit) {
        // The character at fault, whole: the parser counts bytes, an accented letter takes several.
        const qsizetype at = QString::fromUtf8(bytes.left(static_cast<qsizetype>(read.at))).size();
        // A character outside the basic plane is a surrogate pair of two QChars; the bound check
        // keeps the low half inside the line.
        const qsizetype size = at + 1 < line.size() && line[at].isHighSurrogate() ? 2 : 1;
        reason = QLatin1Char('\'') + line.mid(at, size) + QStringLiteral("' ");
    }
    reason += QString::fromUtf8(looseTimecodeFaultText(read.fault));
    return {std::nullopt, reason};
}

std::optional<QString> ExactTimecode(const QString &text, bool dropFrame)
{
    // Only the program's own shape passes: eleven characters with a separator at 2, 5 and 8,
    // checked before the full field parse.
    if (text.size() != 11)
        return std::nullopt;
    for (const int at : {2, 5, 8})
        if (text[at] != u':' && text[at] != u';')
            return std::nullopt;
    if (!parseTimecodeField(text.toStdString()))
        return std::nullopt;
    return WithSeparators(text, dropFrame);
}

std::optional<QString> DroppedFrameNumber(const QString &text)
{
    const QString number = FirstLine(text).trimmed();
    constexpr qsizetype kFrameFieldLength = 9;
    if (number.isEmpty() || number.size() > kFrameFieldLength)
        return std::nullopt;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        // A sign counts only first and only with digits after it: "+12" passes, a lone "-" or
        // "1-2" does not.
        const bool sign = i == 0 && (c == u'-' || c == u'+') && number.size() > 1;
        if (!sign && !(c >= u'0' && c <= u'9'))
            return std::nullopt;
    }
    return number;
}

QString PastedNumber(const QString &held)
{
    return held.trimmed();
}

QString ZeroTimecode(bool dropFrame)
{
    return WithSeparators(QStringLiteral("00:00:00:00"), dropFrame);
}

QString CopiedStatusText(const QString &copied)
{
    return copied + QStringLiteral(" - copied to clipboard");
}

QString NotATimecodeStatusText(const QString &source, const QString &text, const QString &reason)
{
    QString quoted = FirstLine(text);
    // Only the first line is quoted, cut to 24 characters with "..." so the status message stays
    // short.
    if (quoted.size() > kQuotedLength)
        quoted = quoted.left(kQuotedLength) + QStringLiteral("...");
    return source + QStringLiteral(" '") + quoted + QStringLiteral("' is not a timecode: ") + reason;
}
