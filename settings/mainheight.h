// The main window's height, kept as "MainHeight" in the "Postion" section beside its position: the
// window may be made taller to show more rows of the logs.
#pragma once

#include <optional>

class QSettings;

// No display is taller than this; a larger stored height is taken as this one.
inline constexpr int kTallestMainHeight = 16384;

// The stored height, within 0 ... kTallestMainHeight; nothing when it is missing or its text is not a
// decimal integer (the window then keeps the height its contents need).
std::optional<int> ReadMainHeight(QSettings &store);
void WriteMainHeight(QSettings &store, int height);

// The height the window takes: the stored one, but never less than its contents need (`natural`) nor
// more than the screen has room for (`highest`, where it is at least `natural`).
int ShownMainHeight(std::optional<int> stored, int natural, int highest);
