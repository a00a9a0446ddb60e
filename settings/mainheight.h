// The height the main window is shown at. Its stored height is read and written with the other
// settings (ReadMainHeight, WriteMainHeight).
#pragma once

#include <optional>

#include "settings/settings.h"

// The height the window takes: the stored one, but never less than its contents need (`natural`) nor
// more than the screen has room for (`highest`, where it is at least `natural`).
int ShownMainHeight(std::optional<int> stored, int natural, int highest);
