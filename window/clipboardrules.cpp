// The texts of the clipboard commands.
#include "window/clipboardrules.h"

#include <algorithm>

#include "window/memories.h"

QString HeldClipboardText(const QString &clipboard)
{
    qsizetype end = clipboard.size();
    for (qsizetype i = 0; i < clipboard.size(); ++i) {
        if (clipboard[i] == u'\n' || clipboard[i] == u'\r') {
            end = i;
            break;
        }
    }
    return clipboard.left(std::min<qsizetype>(end, kHeldLength));
}

std::optional<QString> PastedTimecode(const QString &held, bool dropFrame)
{
    if (held.size() != 11)
        return std::nullopt;
    for (int i = 0; i < 11; ++i) {
        const QChar c = held[i];
        const bool separatorPlace = i == 2 || i == 5 || i == 8;
        const bool fits = separatorPlace ? (c == u':' || c == u';') : (c >= u'0' && c <= u'9');
        if (!fits)
            return std::nullopt;
    }
    return WithSeparators(held, dropFrame);
}

QString ZeroTimecode(bool dropFrame)
{
    return WithSeparators(QStringLiteral("00:00:00:00"), dropFrame);
}

QString CopiedStatusText(const QString &copied)
{
    return copied + QStringLiteral(" - copied to clipboard");
}

QString NotATimecodeStatusText()
{
    return QStringLiteral("Clipboard text is not a timecode");
}
