#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ui::bitmap {

enum class Compression : std::uint32_t { none = 0, rle8 = 1, rle4 = 2, bitFields = 3 };

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

// Entries past the file's colour table stay black, so any index a pixel holds is safe to
// look up and shows black when the table has no such colour.
using Palette = std::array<std::uint32_t, 256>;

// What the headers say about the pixels: everything the pixel decoders need, already
// checked against the caps.
struct PixelLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    Compression compression = Compression::none;
    ChannelMasks masks;
    Palette palette{};
    // Where the pixels start; past any file when a deep bitmap's table says so.
    std::uint64_t pixelOffset = 0;
    // How many bytes from pixelOffset the decoder may use; the file may hold fewer.
    std::size_t pixelBytes = 0;
};

}  // namespace ui::bitmap
