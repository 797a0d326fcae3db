#include "bitmap/PixelDecoders.h"

namespace ui::bitmap {

Picture decodePixels(const PixelLayout& layout, std::span<const std::uint8_t> data) {
    Picture picture;
    picture.width = layout.width;
    picture.height = layout.height;
    picture.twoColour = layout.bitsPerPixel == 1;
    // Pixels the data never reaches keep the value zero: the first colour of the table in an
    // indexed bitmap, black in any other.
    const std::uint32_t zero = layout.bitsPerPixel <= 8 ? layout.palette[0] : 0;
    if (layout.compression == Compression::rle8 || layout.compression == Compression::rle4) {
        decodeRlePixels(layout, data, zero, picture);
    } else {
        decodePlainPixels(layout, data, zero, picture);
    }
    return picture;
}

}  // namespace ui::bitmap
