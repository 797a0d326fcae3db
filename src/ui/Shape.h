#pragma once

#include <cstdint>

#include "ui/Control.h"

namespace ui {

// A filled rectangle without outline.
class Shape : public Control {
  public:
    Shape(Form& owner, std::string name, Rect box, std::uint32_t brush);

    void paint(Canvas& canvas) const override { canvas.fill(box(), brush_); }

  private:
    std::uint32_t brush_;
};

}  // namespace ui
