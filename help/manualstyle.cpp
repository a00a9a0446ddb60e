// The manual's colours from the desktop's palette, and the style rules that apply them.
#include "help/manualstyle.h"

#include "settings/readablecolour.h"

namespace {

// `from` moved the `share` (0 to 1) of the way towards `to`.
QColor Mix(const QColor &from, const QColor &to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) { return static_cast<int>(x + (y - x) * share + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QString Css(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

// Each text colour is the one wanted where it stands out from its background, else the desktop's text
// colour (ReadableTextColour).
ManualColours ManualColoursFor(const QPalette &palette)
{
    const auto readable = [&palette](const QColor &wanted, const QColor &background) {
        return ReadableTextColour(wanted, background, palette);
    };
    // A colour of its own (a link's, a heading's) that does not stand out from the backgrounds it
    // stands on is moved towards the text colour only as far as it must, so links still look like links.
    const auto towardsText = [&readable](const QColor &wanted, const QColor &text, const QColor &background,
                                         const QColor &otherBackground) {
        for (int step = 0; step <= 10; ++step) {
            const QColor tried = Mix(wanted, text, step / 10.0);
            if (ContrastRatio(tried, background) >= kReadableContrast &&
                ContrastRatio(tried, otherBackground) >= kReadableContrast)
                return tried;
        }
        return readable(text, background);
    };
    ManualColours c;
    c.page = palette.color(QPalette::Base);
    c.text = readable(palette.color(QPalette::Text), c.page);
    const QColor link = palette.color(QPalette::Link);
    c.heading = towardsText(Mix(c.text, link, 0.6), c.text, c.page, c.page);
    c.subheading = towardsText(Mix(c.text, link, 0.45), c.text, c.page, c.page);
    c.quiet = readable(Mix(c.text, c.page, 0.25), c.page);
    c.code = Mix(c.page, c.text, 0.07);
    c.rule = Mix(c.page, c.text, 0.25);
    c.tableHead = Mix(c.page, palette.color(QPalette::Highlight), 0.15);
    c.navigation = Mix(c.page, palette.color(QPalette::Highlight), 0.08);
    c.navigationText = readable(Mix(c.text, c.page, 0.25), c.navigation);
    // Links stand on the page and on the line of links alike.
    c.link = towardsText(link, c.text, c.page, c.navigation);
    c.note = Mix(c.page, QColor(0xff, 0xc8, 0x00), 0.14);
    c.noteRule = Mix(c.page, QColor(0xc8, 0xa0, 0x28), 0.5);
    return c;
}

QString ManualColourRules(const ManualColours &c)
{
    return QStringLiteral("\n/* The desktop's colours */\n"
                          "body { color: %1; background-color: %2; }\n"
                          "h1, h2 { color: %3; }\n"
                          "h3 { color: %4; }\n"
                          "a { color: %5; }\n"
                          "kbd { color: %1; background-color: %6; }\n"
                          "pre { background-color: %6; }\n"
                          "th, td { border: 1px solid %7; }\n"
                          "th { background-color: %8; }\n"
                          "p.nav { background-color: %9; color: %10; }\n"
                          "p.caption, p.lead { color: %11; }\n"
                          "table.note td { background-color: %12; border: 1px solid %13; }\n")
        .arg(Css(c.text), Css(c.page), Css(c.heading), Css(c.subheading), Css(c.link), Css(c.code),
             Css(c.rule), Css(c.tableHead), Css(c.navigation))
        .arg(Css(c.navigationText), Css(c.quiet), Css(c.note), Css(c.noteRule));
}
