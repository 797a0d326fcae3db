/*
 * Allocates the picture, then passes it to the run-length or the plain decoder according to the
 * layout's compression.
 */
#include "ui/bitmap/PixelDecoders.h"

namespace ui::bitmap {

Picture decodePixels(const Layout& layout, std::span<const std::uint8_t> data) {
    Picture picture;
    picture.width = layout.width;
    picture.height = layout.height;
    // The cast widens the width first, so the product is not computed in int.
    picture.pixels.assign(static_cast<std::size_t>(layout.width) * layout.height, 0);
    if (layout.compression == Compression::rle8 || layout.compression == Compression::rle4) {
        decodeRlePixels(layout, data, picture);
    } else {
        decodePlainPixels(layout, data, picture);
    }
    return picture;
}

}  // namespace ui::bitmap
