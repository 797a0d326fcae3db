#pragma once

#include <string>

#include "seam/Geometry.h"

namespace ui {

// What a control needs of the form it lies on: to have part of the form drawn anew, and
// a new text of the client area announced.
class ControlOwner {
  public:
    virtual void invalidate(Rect area) = 0;
    virtual void announce(const std::string& text) = 0;

  protected:
    ~ControlOwner() = default;
};

}  // namespace ui
