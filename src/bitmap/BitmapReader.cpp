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
    if (layout.pixelOffset < bytes.size()) {
        pixels = bytes.subspan(layout.pixelOffset,
                               std::min(layout.pixelBytes, bytes.size() - layout.pixelOffset));
    }
    return bitmap::decodePixels(layout, pixels);
}

}  // namespace ui
