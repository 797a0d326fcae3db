/*
 * Keeps a control's box and tells its owner what to redraw; the setters all go through moveTo,
 * where an unchanged box costs no repaint.
 */
#include "ui/Control.h"

namespace ui {

Control::Control(ControlOwner& owner, std::string name, Rect box)
    : owner_(owner), name_(std::move(name)), box_(box) {}

void Control::setLeft(int left) {
    moveTo({left, box_.top, box_.width, box_.height});
}
void Control::setTop(int top) {
    moveTo({box_.left, top, box_.width, box_.height});
}
void Control::setWidth(int width) {
    moveTo({box_.left, box_.top, width, box_.height});
}

void Control::repaint() const {
    owner_.invalidate(box_);
}

void Control::moveTo(Rect box) {
    if (box == box_) {
        return;
    }
    // Needs the old box too, so box_ is assigned only afterwards.
    owner_.invalidate(changedArea(box_, box));
    box_ = box;
}

}  // namespace ui
