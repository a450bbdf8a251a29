// What the test driver is the same for on every backend.

#include "ui/test_driver.h"

#include <algorithm>

namespace smsdock::driver {

std::set<Colour> Picture::ColoursIn(const Rect& area) const {
    std::set<Colour> colours;
    for (int y = std::max(area.top, 0); y < std::min(area.Bottom(), height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.Right(), width); ++x)
            colours.insert(At(x, y));
    return colours;
}

}  // namespace smsdock::driver
