/*
 * Declares a control that fills its whole box with one colour, hiding all beneath it, and that
 * narrows its repaint when only its width changes.
 */
#pragma once

#include <cstdint>

#include "ui/Control.h"

namespace ui {

// A filled rectangle without outline.
class Shape : public Control {
  public:
    Shape(ControlOwner& owner, std::string name, Rect box, std::uint32_t brush);

    void paint(Canvas& canvas) const override { canvas.fill(box(), brush_); }
    bool blank() const override { return box().empty(); }
    Rect opaqueArea() const override { return box(); }

  protected:
    Rect changedArea(Rect before, Rect after) const override;

  private:
    std::uint32_t brush_;
};

}  // namespace ui
