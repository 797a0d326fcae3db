#pragma once

#include <ostream>
#include <vector>

#include "seam/Picture.h"

// Pictures compare field by field and print as rows of hex, so a failing case shows
// exactly which pixel went wrong.
namespace ui {

inline bool operator==(const Picture& a, const Picture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels &&
           a.twoColour == b.twoColour;
}

inline void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width << "x" << picture.height << " {" << std::hex;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const bool rowStart = picture.width > 0 && i % picture.width == 0;
        *out << (rowStart ? " |" : "") << " " << picture.pixels[i];
    }
    *out << std::dec << " }" << (picture.twoColour ? " two-colour" : "");
}

}  // namespace ui

namespace bitmaptest {

inline ui::Picture picture(int width, int height, ui::PixelBuffer topDown) {
    return ui::Picture{width, height, std::move(topDown)};
}

// The same, read from a bitmap of one bit per pixel.
inline ui::Picture twoColourPicture(int width, int height, ui::PixelBuffer topDown) {
    return ui::Picture{width, height, std::move(topDown), true};
}

inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t red = 0xFF0000;
inline constexpr std::uint32_t green = 0x00FF00;
inline constexpr std::uint32_t blue = 0x0000FF;

}  // namespace bitmaptest
