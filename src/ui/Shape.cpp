#include "ui/Shape.h"

#include <algorithm>

namespace ui {

Shape::Shape(ControlOwner& owner, std::string name, Rect box, std::uint32_t brush)
    : Control(owner, std::move(name), box), brush_(brush) {}

// A solid fill looks the same wherever it is cut, so a change of width alone repaints just
// the strip between the old and the new right edge: the bar grows by one narrow strip per
// click instead of repainting its whole length.
Rect Shape::changedArea(Rect before, Rect after) const {
    if (before.left != after.left || before.top != after.top || before.height != after.height) {
        return Control::changedArea(before, after);
    }
    const int from = std::min(before.width, after.width);
    const int to = std::max(before.width, after.width);
    return {before.left + from, before.top, to - from, before.height};
}

}  // namespace ui
