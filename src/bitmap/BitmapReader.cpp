/*
 * Decodes a bitmap held in memory: the headers are parsed first, then the pixel bytes they point
 * to, cut to what the buffer holds.
 */
#include "bitmap/BitmapReader.h"

#include <algorithm>

#include "bitmap/Headers.h"
#include "bitmap/Limits.h"
#include "bitmap/PixelDecoders.h"

namespace ui {

Picture decodeBitmap(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return {};
    }
    const bitmap::PixelLayout layout =
        bitmap::readLayout(bytes.first(std::min(bytes.size(), bitmap::maxHeadersSize)));
    std::span<const std::uint8_t> pixels;
    // An offset at or past the end leaves the span empty and keeps the subtraction from wrapping.
    if (layout.pixelOffset < bytes.size()) {
        const auto offset = static_cast<std::size_t>(layout.pixelOffset);
        pixels = bytes.subspan(offset, std::min(layout.pixelBytes, bytes.size() - offset));
    }
    return bitmap::decodePixels(layout, pixels);
}

}  // namespace ui
