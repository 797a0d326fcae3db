#pragma once

#include <string>

#include "seam/Backend.h"
#include "ui/Control.h"

namespace ui {

// One line of text from the top of the box, centred across it, with no background. An
// announced label's captions are the client area's text for assistive technology.
class Label : public Control {
  public:
    Label(ControlOwner& owner, std::string name, Rect box, Font font, bool announced);

    const std::string& Caption() const { return caption_; }
    const Font& font() const { return font_; }
    void setCaption(std::string caption);

    void paint(Canvas& canvas) const override { canvas.drawText(box(), caption_, font_); }
    bool blank() const override { return caption_.empty(); }

  private:
    std::string caption_;
    Font font_;
    bool announced_;
};

}  // namespace ui
