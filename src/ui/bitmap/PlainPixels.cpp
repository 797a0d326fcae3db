#include <algorithm>
#include <cstddef>

#include "ui/bitmap/ChannelMasks.h"
#include "ui/bitmap/PixelDecoders.h"

namespace ui::bitmap {
namespace {

std::size_t rowStride(const Layout& layout) {
    return (static_cast<std::size_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

// Pixels whose bits are all inside `row`, at most a row's width.
int wholePixels(const Layout& layout, std::span<const std::uint8_t> row) {
    const std::size_t fit = row.size() * 8 / static_cast<std::size_t>(layout.bitsPerPixel);
    return static_cast<int>(std::min<std::size_t>(fit, static_cast<std::size_t>(layout.width)));
}

void decodeIndexedRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                      std::uint32_t* out) {
    const Palette& palette = layout.palette;
    if (layout.bitsPerPixel == 8) {
        for (int x = 0; x < count; ++x) {
            out[x] = palette[row[x]];
        }
        return;
    }
    // The leftmost pixel sits in the highest bits of its byte.
    const int bits = layout.bitsPerPixel;
    const int perByte = 8 / bits;
    const unsigned indexMask = (1u << bits) - 1;
    for (int x = 0; x < count; ++x) {
        const int shift = 8 - bits * (x % perByte + 1);
        out[x] = palette[(row[x / perByte] >> shift) & indexMask];
    }
}

void decodeDirectRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                     std::uint32_t* out) {
    const std::uint8_t* p = row.data();
    if (layout.bitsPerPixel == 24) {
        for (int x = 0; x < count; ++x, p += 3) {
            out[x] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
        }
        return;
    }
    const ChannelConverter convert(layout.masks);
    if (layout.bitsPerPixel == 16) {
        for (int x = 0; x < count; ++x, p += 2) {
            out[x] = convert(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8);
        }
        return;
    }
    for (int x = 0; x < count; ++x, p += 4) {
        out[x] = convert(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                         std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
    }
}

}  // namespace

void decodePlainPixels(const Layout& layout, std::span<const std::uint8_t> data, Picture& picture) {
    const std::size_t stride = rowStride(layout);
    for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
        const std::size_t start = static_cast<std::size_t>(fileRow) * stride;
        if (start >= data.size()) {
            return;
        }
        const auto row = data.subspan(start, std::min(stride, data.size() - start));
        const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
        std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * layout.width;
        const int count = wholePixels(layout, row);
        if (layout.bitsPerPixel <= 8) {
            decodeIndexedRow(layout, row, count, out);
        } else {
            decodeDirectRow(layout, row, count, out);
        }
    }
}

}  // namespace ui::bitmap
