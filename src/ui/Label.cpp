#include "ui/Label.h"

namespace ui {

namespace {

// A blank line has nothing to hear: read out, it would be heard as the name of a space.
std::string heard(const std::string& caption) {
    return caption.find_first_not_of(' ') == std::string::npos ? std::string() : caption;
}

}  // namespace

Label::Label(ControlOwner& owner, std::string name, Rect box, Font font, bool announced)
    : Control(owner, std::move(name), box), font_(std::move(font)), announced_(announced) {}

void Label::setCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    const bool heardChanges = announced_ && heard(caption) != heard(caption_);
    caption_ = std::move(caption);
    repaint();
    if (heardChanges) {
        owner().announce(heard(caption_));
    }
}

}  // namespace ui
