// The height the main window is shown at.
#include "settings/mainheight.h"

#include <algorithm>

int ShownMainHeight(std::optional<int> stored, int natural, int highest)
{
    return std::clamp(stored.value_or(natural), natural, std::max(natural, highest));
}
