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

}  // namespace ui
