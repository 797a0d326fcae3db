/*
 * Stores one colour index per pixel, row by row, and draws simple shapes by changing those
 * indexes. The shapes are painted through set, which ignores points outside the picture, so their
 * loops need no clipping of their own. Reading with at is strict and throws instead.
 */
#include "IndexedPicture.h"

#include <stdexcept>

namespace art {

IndexedPicture::IndexedPicture(int width, int height, std::uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a picture needs a positive size");
    }
}

std::uint8_t IndexedPicture::at(int x, int y) const {
    if (!contains(x, y)) {
        throw std::out_of_range("pixel outside the picture");
    }
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void IndexedPicture::set(int x, int y, std::uint8_t colour) {
    if (contains(x, y)) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
    }
}

void IndexedPicture::fillRect(int x, int y, int w, int h, std::uint8_t colour) {
    fillChecker(x, y, w, h, colour, colour);
}

// The pattern follows the picture's coordinates, not the rectangle's corner, so neighbouring
// checkered areas join without a seam.
void IndexedPicture::fillChecker(int x, int y, int w, int h, std::uint8_t even, std::uint8_t odd) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            set(col, row, (row + col) % 2 == 0 ? even : odd);
        }
    }
}

// Integer arithmetic only: the output must be the same bytes on every machine.
void IndexedPicture::fillEllipse(int cx, int cy, int rx, int ry, std::uint8_t colour) {
    const long long a2 = static_cast<long long>(rx) * rx;
    const long long b2 = static_cast<long long>(ry) * ry;
    for (int dy = -ry; dy <= ry; ++dy) {
        for (int dx = -rx; dx <= rx; ++dx) {
            // The ellipse equation multiplied out to avoid division. With both radii 2, offset (1,
            // 1) gives 8 ≤ 16 and is painted, while (2, 1) gives 20 and is not. The centre pixel
            // counts, so the shape is 2 × rx + 1 pixels wide.
            if (dx * dx * b2 + dy * dy * a2 <= a2 * b2) {
                set(cx + dx, cy + dy, colour);
            }
        }
    }
}

void IndexedPicture::draw(const IndexedPicture& picture, int x, int y, int key) {
    for (int row = 0; row < picture.height(); ++row) {
        for (int col = 0; col < picture.width(); ++col) {
            const std::uint8_t c = picture.at(col, row);
            // A key outside 0–255 equals no pixel, so everything is copied.
            if (c != key) {
                set(x + col, y + row, c);
            }
        }
    }
}

void IndexedPicture::replace(int x, int y, int w, int h, std::uint8_t from, std::uint8_t to) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // contains must come first, as at throws outside the picture.
            if (contains(col, row) && at(col, row) == from) {
                set(col, row, to);
            }
        }
    }
}

}  // namespace art
