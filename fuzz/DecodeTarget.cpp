#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "bitmap/BitmapReader.h"
#include "bitmap/Limits.h"
#include "seam/Errors.h"

namespace {

// A decoded picture must be whole and within the caps, with no alpha left in it; anything
// else is a bug even when nothing crashed.
void checkPicture(const ui::Picture& picture) {
    const bool empty = picture.width == 0 && picture.height == 0 && picture.pixels.empty();
    const bool sized = picture.width > 0 && picture.height > 0 &&
                       picture.width <= ui::bitmap::maxSide &&
                       picture.height <= ui::bitmap::maxSide &&
                       picture.pixels.size() == static_cast<std::size_t>(picture.width) *
                                                    static_cast<std::size_t>(picture.height);
    if (!empty && !sized) {
        std::abort();
    }
    for (std::uint32_t pixel : picture.pixels) {
        if (pixel > 0xFFFFFF) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        checkPicture(ui::decodeBitmap(std::span(data, size)));
    } catch (const ui::InvalidBitmap&) {
    } catch (const ui::StreamReadError&) {
    }
    return 0;
}
