#pragma once

#include <cstdint>
#include <span>

#include "ui/Picture.h"
#include "ui/bitmap/Layout.h"

namespace ui::bitmap {

// A picture of the layout's size from the pixel data, which may be cut short.
Picture decodePixels(const Layout& layout, std::span<const std::uint8_t> data);

// Each decoder writes into a picture of the layout's size that starts with every pixel at
// value zero, and stops where the data stops: whatever it did not reach keeps that value.

// Uncompressed rows at any depth, 16 and 32 bits through their masks.
void decodePlainPixels(const Layout& layout, std::span<const std::uint8_t> data, Picture& picture);

// RLE8 and RLE4.
void decodeRlePixels(const Layout& layout, std::span<const std::uint8_t> data, Picture& picture);

}  // namespace ui::bitmap
