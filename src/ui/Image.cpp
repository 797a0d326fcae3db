/*
 * Holds one decoded picture, replaced as a whole, and tells how much of the window it is sure to
 * cover.
 */
#include "ui/Image.h"

#include "ui/bitmap/BitmapReader.h"

namespace ui {

Image::Image(Form& owner, std::string name, Rect box, bool transparent)
    : Control(owner, std::move(name), box), transparent_(transparent) {}

void Image::LoadFromFile(const std::filesystem::path& path) {
    setPicture(readBitmapFile(path));
}

void Image::setPicture(Picture picture) {
    picture_ = std::move(picture);
    repaint();
}

void Image::paint(Canvas& canvas) const {
    canvas.drawPicture(box(), picture_, transparent_);
}

// A picture smaller than its box covers just its own size: 50 by 40 in a box of 100 by 100 gives
// 50 by 40.
Rect Image::opaqueArea() const {
    if (transparent_) {
        return {};
    }
    return Rect{box().left, box().top, picture_.width, picture_.height}.intersected(box());
}

// Only an exact fit at the client's corner counts, so the picture's pixels can stand for the
// client area unchanged.
const Picture* Image::wholeClientPicture(Rect client) const {
    const bool whole = !transparent_ && box().contains(client) && box().left == client.left &&
                       box().top == client.top && picture_.width == client.width &&
                       picture_.height == client.height;
    return whole ? &picture_ : nullptr;
}

}  // namespace ui
