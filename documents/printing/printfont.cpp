// The print font as it prints, and what the font chooser makes of it.
#include "documents/printing/printfont.h"

#include <QFontInfo>
#include <QStringList>

namespace {

// "Nimbus Sans [urw]" -> "Nimbus Sans": the font database names the maker where two make a family of
// the same name, which is nothing a user chose or needs to read.
QString WithoutFoundry(const QString &family)
{
    const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

} // namespace

QString PrintedFamily(const FontSetting &font)
{
    return QFontInfo(FontFromSetting(font)).family();
}

QFont InstalledPrintFont(const FontSetting &font)
{
    QFont installed = FontFromSetting(font);
    installed.setFamily(PrintedFamily(font));
    return installed;
}

QString PrintFontDescription(const FontSetting &font)
{
    const QFont shown = FontFromSetting(font);
    QStringList parts{WithoutFoundry(font.name)};
    if (shown.bold())
        parts << QStringLiteral("bold");
    if (shown.italic())
        parts << QStringLiteral("italic");
    if (shown.underline())
        parts << QStringLiteral("underlined");
    if (shown.strikeOut())
        parts << QStringLiteral("struck out");
    parts << QStringLiteral("%1 pt").arg(shown.pointSize());
    QString description = parts.join(QLatin1String(", "));
    const QString printed = WithoutFoundry(PrintedFamily(font));
    if (printed.compare(WithoutFoundry(font.name), Qt::CaseInsensitive) != 0)
        description += QStringLiteral(" (printed as %1)").arg(printed);
    return description;
}

FontSetting PrintFontAfterChooser(const FontSetting &stored, const QFont &shown,
                                  const std::optional<QFont> &chosen)
{
    if (!chosen)
        return stored;
    const FontSetting picked = SettingFromFont(*chosen, stored.color);
    if (picked == SettingFromFont(shown, stored.color))
        return stored;
    return picked;
}
