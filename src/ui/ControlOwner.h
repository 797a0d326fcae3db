#pragma once

#include "seam/Geometry.h"

namespace ui {

// What a control needs of the form it lies on: to have part of the form drawn anew.
class ControlOwner {
  public:
    virtual void invalidate(Rect area) = 0;

  protected:
    ~ControlOwner() = default;
};

}  // namespace ui
