/*
 * Keeps a picture together with the rectangle of it that draws, and works out from the two what
 * the control covers and what a change must repaint. Each new picture goes through setPicture,
 * which renews that rectangle before asking for the repaint.
 */
#include "ui/Image.h"

#include <algorithm>

#include "bitmap/BitmapReader.h"

namespace ui {

namespace {

Rect boundsOfShownPixels(const Picture& picture) {
    if (picture.empty()) {
        return {};
    }
    const std::uint32_t key = picture.seeThroughColour();
    // Starts inside out, so a picture wholly of the key colour ends with left not below right and
    // yields an empty rectangle. Shown pixels in columns 3 to 5 give left 3, right 6 and width 3.
    int left = picture.width;
    int right = 0;
    int top = picture.height;
    int bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        int first = 0;
        while (first < picture.width && row[first] == key) {
            ++first;
        }
        if (first == picture.width) {
            continue;
        }
        int last = picture.width - 1;
        // Needs no bounds check: the pixel at first is not the key, so the scan stops there at the
        // latest.
        while (row[last] == key) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? Rect{left, top, right - left, bottom - top} : Rect{};
}

}  // namespace

Image::Image(ControlOwner& owner, std::string name, Rect box, bool transparent)
    : Control(owner, std::move(name), box), transparent_(transparent) {}

void Image::LoadFromFile(const std::filesystem::path& path) {
    setPicture(readBitmapFile(path));
}

void Image::setPicture(Picture picture) {
    picture_ = std::move(picture);
    drawnPart_ =
        transparent_ ? boundsOfShownPixels(picture_) : Rect{0, 0, picture_.width, picture_.height};
    repaint();
}

void Image::paint(Canvas& canvas) const {
    canvas.drawPicture(box(), picture_, transparent_);
}

Rect Image::opaqueArea() const {
    return transparent_ ? Rect{} : drawnArea(box());
}

// A sprite on the move repaints where its own pixels were and are, not its whole box: a
// projectile is a small figure in a tall box.
Rect Image::changedArea(Rect before, Rect after) const {
    return drawnArea(before).united(drawnArea(after));
}

Rect Image::drawnArea(Rect box) const {
    // Moves the part from picture to client coordinates, then cuts off what a picture larger than
    // its box would add.
    return Rect{box.left + drawnPart_.left, box.top + drawnPart_.top, drawnPart_.width,
                drawnPart_.height}
        .intersected(box);
}

const Picture* Image::wholeClientPicture(Rect client) const {
    // The picture is presented in place of the frame, so its size and position must match the
    // client area exactly.
    const bool whole = !transparent_ && box().contains(client) && box().left == client.left &&
                       box().top == client.top && picture_.width == client.width &&
                       picture_.height == client.height;
    return whole ? &picture_ : nullptr;
}

}  // namespace ui
