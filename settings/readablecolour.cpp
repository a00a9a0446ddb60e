// Contrast of colours, and the log text colour that follows a dark desktop.
#include "settings/readablecolour.h"

#include <algorithm>
#include <cmath>

#include "settings/settings.h"

namespace {

// Converts one sRGB channel in 0..1 to linear light: a straight division near black, the power
// curve above the threshold, so 0.5 becomes about 0.214.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by how bright each looks; toRgb() lets colours held in other specs
// give their red, green and blue, so white gives 1 and black 0.
double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

// The order of the two colours does not matter; the 0.05 added to both keeps black finite, so
// white on black gives 1.05 / 0.05 = 21.
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Tries the wanted colour, then the desktop's text colour, then an extreme; when white and black
// stand out equally, white is taken.
QColor ReadableTextColour(const QColor &wanted, const QColor &background, const QPalette &palette)
{
    if (ContrastRatio(wanted, background) >= kReadableContrast)
        return wanted;
    const QColor text = palette.color(QPalette::Text);
    if (ContrastRatio(text, background) >= kReadableContrast)
        return text;
    return ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background) ? QColor(Qt::white)
                                                                                        : QColor(Qt::black);
}

// Only the default text colour on the first default grid colour name ("Window") counts as
// unchanged; "Window" resolves to the palette's Base colour, which is why that is the background
// checked.
QColor ShownLogTextColour(std::int64_t storedColour, const QString &gridColourName, const QPalette &palette)
{
    const QColor stored = ColourFromValue(storedColour);
    const bool unchanged = storedColour == FontSetting{}.color && gridColourName == Settings{}.gridColors[0];
    if (!unchanged)
        return stored;
    return ReadableTextColour(stored, palette.color(QPalette::Base), palette);
}

// Compares rgb() values so that a system colour and the plain colour it resolves to count as the
// same.
QString ShownTextColourNote(std::int64_t storedColour, const QColor &shown, const QColor &background)
{
    if (shown.rgb() == ColourFromValue(storedColour).rgb())
        return {};
    // Light and dark as the eye sees them: the lighter of black and white on a colour stands out less.
    const auto light = [](const QColor &colour) {
        // A colour is light when black stands out on it more than white does.
        return ContrastRatio(colour, Qt::black) > ContrastRatio(colour, Qt::white);
    };
    return QStringLiteral("shown as %1 text: %2 desktop")
        .arg(light(shown) ? QStringLiteral("light") : QStringLiteral("dark"),
             light(background) ? QStringLiteral("light") : QStringLiteral("dark"));
}
