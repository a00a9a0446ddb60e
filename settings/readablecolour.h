// Text colours that stay readable on a dark desktop. The stored colours were chosen on light desktops:
// the logs' default background "Window" is the desktop's own window colour, which a dark desktop
// makes dark, and the default navy text would then hardly show on it.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>

// The contrast of two colours as the Web Content Accessibility Guidelines measure it, from 1 (none)
// to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// Text that stands out less than this from its background is hard to read (the guidelines' level
// for normal text).
inline constexpr double kReadableContrast = 4.5;

// `wanted`, unless it does not stand out on `background`: then the palette's text colour (on a
// background that is not the palette's own, white or black, whichever stands out more).
QColor ReadableTextColour(const QColor &wanted, const QColor &background, const QPalette &palette);

// The colour a log's text is shown in, from the stored text colour value and the stored background
// name. Colours the user has not changed (the navy text on "Window") follow the desktop: on a dark
// desktop the text takes the desktop's text colour. Colours the user chose are shown as chosen.
QColor ShownLogTextColour(std::int64_t storedColour, const QString &gridColourName, const QPalette &palette);

// What the preferences say beside a stored text colour that the logs show in another colour: how
// the logs show it and why, as "shown as light text: dark desktop"; empty when `shown` is the stored
// colour. `background` is the log's background.
QString ShownTextColourNote(std::int64_t storedColour, const QColor &shown, const QColor &background);
