#include "bitmap/IndexedPixels.h"
#include "bitmap/PixelDecoders.h"
#include "bitmap/VectorPaths.h"

namespace ui::bitmap {

void decodeRlePixels(const PixelLayout& layout, std::span<const std::uint8_t> data,
                     std::uint32_t zero, Picture& picture) {
    picture.pixels.resize(static_cast<std::size_t>(layout.width) * layout.height);
    // Kept apart from the decoder, whose position then stays in registers: only the
    // look-up is handed to code that is not inlined.
    const IndexedPixels indexed(layout.palette);
    vectors::decodeRleCodes(layout, indexed, data, zero, picture);
}

}  // namespace ui::bitmap
