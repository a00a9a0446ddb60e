// The print font as it prints: the stored family where it is installed, otherwise the closest
// installed face of the stored style, which the font chooser starts from and the print dialog names.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "settings/settings.h"

// The installed family the print font prints in: its own, or the one the system puts in its place.
QString PrintedFamily(const FontSetting &font);

// The print font with the family it prints in, in its own style and size: what the font chooser
// shows, since it cannot show a family that is not installed.
QFont InstalledPrintFont(const FontSetting &font);

// "Arial, bold, 12 pt", followed by " (printed as Nimbus Sans)" where Arial is not installed; the
// maker the font database adds to a family's name ("Nimbus Sans [urw]") is left out.
QString PrintFontDescription(const FontSetting &font);

// What the font chooser's answer makes of the print font `stored`, shown as `shown`: a font chosen
// (another family, style or size than the one shown) replaces it, keeping its colour, which the
// chooser does not show; a cancel or a confirm of the font shown keeps it, so that a stored family
// that is not installed here is not lost.
FontSetting PrintFontAfterChooser(const FontSetting &stored, const QFont &shown,
                                  const std::optional<QFont> &chosen);
