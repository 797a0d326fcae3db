#include "ui/Label.h"

namespace ui {

Label::Label(ControlOwner& owner, std::string name, Rect box, Font font)
    : Control(owner, std::move(name), box), font_(std::move(font)) {}

void Label::setCaption(std::string caption) {
    if (caption != caption_) {
        caption_ = std::move(caption);
        repaint();
    }
}

}  // namespace ui
