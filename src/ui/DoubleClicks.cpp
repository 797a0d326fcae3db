/*
 * Keeps at most one earlier press, which a new press either pairs with and clears or replaces:
 * presses at 0, 400 and 700 ms on one spot give false, true, false.
 */
#include "ui/DoubleClicks.h"

#include <cstdlib>

namespace ui {

bool DoubleClicks::isSecond(Point where, Moment at) {
    const bool second = first_ && at - first_->at <= time &&
                        std::abs(where.x - first_->where.x) <= reach &&
                        std::abs(where.y - first_->where.y) <= reach;
    if (second) {
        first_.reset();
    } else {
        first_ = FirstPress{where, at};
    }
    return second;
}

}  // namespace ui
