#pragma once

#include <cstdint>
#include <span>

#include "bitmap/PixelLayout.h"
#include "seam/Picture.h"

namespace ui::bitmap {

// A picture of the layout's size from the pixel data, which may be cut short.
Picture decodePixels(const PixelLayout& layout, std::span<const std::uint8_t> data);

// Each decoder stops where the data stops: whatever it did not reach has value zero.

// Uncompressed rows at any depth, 16 and 32 bits through their masks, into an empty
// picture that it fills to the layout's size, `zero` wherever the data does not reach.
void decodePlainPixels(const PixelLayout& layout, std::span<const std::uint8_t> data,
                       std::uint32_t zero, Picture& picture);

// RLE8 and RLE4, into an empty picture that it fills to the layout's size, `zero` wherever
// the codes draw nothing.
void decodeRlePixels(const PixelLayout& layout, std::span<const std::uint8_t> data,
                     std::uint32_t zero, Picture& picture);

}  // namespace ui::bitmap
