#pragma once

#include <optional>

#include "seam/Backend.h"

namespace ui {

// Tells the second press of a double-click from a first press, for backends whose system
// does not: with Windows' defaults, for a mouse, a finger and a pen alike. A press counts
// as the second when it comes within the double-click time of the last first press and
// inside the double-click rectangle centred on it; the press after a second starts anew.
class DoubleClicks {
  public:
    static constexpr Moment time = 500;  // ms
    static constexpr int reach = 2;      // px each way: a 4 × 4 rectangle

    bool isSecond(Point where, Moment at);

  private:
    struct FirstPress {
        Point where;
        Moment at;
    };
    std::optional<FirstPress> first_;
};

}  // namespace ui
