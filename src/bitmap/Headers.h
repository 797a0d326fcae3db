#pragma once

#include <cstdint>
#include <span>

#include "bitmap/PixelLayout.h"

namespace ui::bitmap {

// Reads everything before the pixel data: file header, info header, masks, colour table.
// Checks in the order a stream reader meets them: a file that ends in the file header is
// a stream read error before it is a bad signature.
// Throws InvalidBitmap or StreamReadError.
PixelLayout readLayout(std::span<const std::uint8_t> headerBytes);

}  // namespace ui::bitmap
