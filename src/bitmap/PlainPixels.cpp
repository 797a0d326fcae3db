/*
 * Gives the picture its full size first, since the row decoding then writes into pixels that must
 * already exist.
 */
#include "bitmap/PixelDecoders.h"
#include "bitmap/VectorPaths.h"

namespace ui::bitmap {

void decodePlainPixels(const PixelLayout& layout, std::span<const std::uint8_t> data,
                       std::uint32_t zero, Picture& picture) {
    picture.pixels.resize(static_cast<std::size_t>(layout.width) * layout.height);
    vectors::decodePlainRows(layout, data, zero, picture);
}

}  // namespace ui::bitmap
