#pragma once

#include <cstdint>
#include <vector>

namespace ui {

// A decoded picture: rows top to bottom, each pixel 0x00RRGGBB.
// A picture of zero size is empty and draws nothing.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Read from a bitmap of one bit per pixel, whose see-through colour is always white.
    bool twoColour = false;

    bool empty() const { return width == 0 || height == 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The colour a transparent drawing lets through: white for a two-colour bitmap, else
    // the colour of the bottom-left pixel. Only for a picture that is not empty.
    std::uint32_t seeThroughColour() const {
        constexpr std::uint32_t white = 0xFFFFFF;
        return twoColour ? white : at(0, height - 1);
    }
};

}  // namespace ui
