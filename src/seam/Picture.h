#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// Grows a buffer without clearing what it adds: whoever makes a picture writes every pixel
// anyway, and clearing first would write a whole picture twice. Asking for a value (as in
// `assign(n, colour)`) still sets it.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };

    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

using PixelBuffer = std::vector<std::uint32_t, UnclearedAllocator<std::uint32_t>>;

// A decoded picture: rows top to bottom, each pixel 0x00RRGGBB.
// A picture of zero size is empty and draws nothing.
struct Picture {
    int width = 0;
    int height = 0;
    PixelBuffer pixels;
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
