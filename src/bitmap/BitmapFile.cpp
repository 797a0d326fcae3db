#include "bitmap/BitmapReader.h"
#include "bitmap/Headers.h"
#include "bitmap/Limits.h"
#include "bitmap/PixelDecoders.h"
#include "bitmap/ReadOnlyFile.h"

namespace ui {

// Reads the headers first and then only the pixel bytes they call for, so neither a huge
// file nor a forged offset makes the game read more than the capped pixel data.
Picture readBitmapFile(const std::filesystem::path& path) {
    const bitmap::ReadOnlyFile file(path);
    const std::vector<std::uint8_t> headers = file.read(0, bitmap::maxHeadersSize);
    if (headers.empty()) {
        return {};
    }
    const bitmap::PixelLayout layout = bitmap::readLayout(headers);
    const std::vector<std::uint8_t> pixels = file.read(layout.pixelOffset, layout.pixelBytes);
    return bitmap::decodePixels(layout, pixels);
}

}  // namespace ui
