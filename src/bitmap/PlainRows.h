#pragma once

// The rows of an uncompressed bitmap, in a header so that vector paths can compile them for
// wider registers (VectorPaths.h).
//
// Each loop here runs once per pixel of a picture as large as the scene, so each is written
// to reach memory speed: direct colour rows are plain arithmetic without branches, which
// the compiler vectorises, and 24-bit rows use byte permutes where the processor has them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "bitmap/ChannelMasks.h"
#include "bitmap/IndexedPixels.h"
#include "bitmap/PixelLayout.h"
#include "bitmap/SixteenBitPixels.h"
#include "bitmap/VectorPaths.h"
#include "seam/Picture.h"

namespace ui::bitmap::plain {
// Local to the one file that includes this, so that the compiler inlines the loops whole.
namespace {

inline std::size_t rowStride(const PixelLayout& layout) {
    return (static_cast<std::size_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

// Pixels whose bits are all inside `row`, at most a row's width.
inline int wholePixels(const PixelLayout& layout, std::span<const std::uint8_t> row) {
    const std::size_t fit = row.size() * 8 / static_cast<std::size_t>(layout.bitsPerPixel);
    return static_cast<int>(std::min<std::size_t>(fit, static_cast<std::size_t>(layout.width)));
}

inline std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Reads from `x` on, four bytes per pixel of which the last is not ours, as long as the
// row holds them; returns where it stopped.
inline int decodeTwentyFourBitWide(const std::uint8_t* in, std::size_t size, int x, int count,
                                   std::uint32_t* out) {
    for (; x < count && static_cast<std::size_t>(x) * 3 + 4 <= size; ++x) {
        out[x] = load32(in + static_cast<std::size_t>(x) * 3) & 0xFFFFFF;
    }
    return x;
}

inline void decodeTwentyFourBitRow(std::span<const std::uint8_t> row, int count,
                                   std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    int x = vectors::spreadTwentyFourBit(in, row.size(), count, out);
    x = decodeTwentyFourBitWide(in, row.size(), x, count, out);
    for (; x < count; ++x) {
        const std::uint8_t* p = in + static_cast<std::size_t>(x) * 3;
        out[x] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
}

inline void decodeSixteenBitRow(const SixteenBitPixels& lookUp,
                                const std::optional<SixteenBitConverter>& narrow,
                                const ChannelConverter& convert, std::span<const std::uint8_t> row,
                                int count, std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    int x = lookUp(in, count, out);
    if (x == 0 && narrow) {
        x = vectors::convertSixteenBit(*narrow, in, count, out);
    }
    // Converters copied here are known not to change as pixels are stored, which a
    // vectorised loop needs.
    if (x == 0 && narrow) {
        const SixteenBitConverter local = *narrow;
        for (; x < count; ++x) {
            std::uint16_t raw;
            std::memcpy(&raw, in + static_cast<std::size_t>(x) * 2, sizeof raw);
            out[x] = local(raw);
        }
    }
    const ChannelConverter local = convert;
    for (; x < count; ++x) {
        std::uint16_t raw;
        std::memcpy(&raw, in + static_cast<std::size_t>(x) * 2, sizeof raw);
        out[x] = local(raw);
    }
}

inline bool areStandard(const ChannelMasks& masks) {
    const ChannelMasks standard = defaultMasks(32);
    return masks.red == standard.red && masks.green == standard.green &&
           masks.blue == standard.blue;
}

inline void decodeThirtyTwoBitRow(const ChannelConverter& convert, bool standardMasks,
                                  std::span<const std::uint8_t> row, int count,
                                  std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    if (standardMasks) {  // already 0x00RRGGBB once the unused byte is dropped
        for (int x = 0; x < count; ++x) {
            out[x] = load32(in + static_cast<std::size_t>(x) * 4) & 0xFFFFFF;
        }
        return;
    }
    for (int x = 0; x < count; ++x) {
        out[x] = convert(load32(in + static_cast<std::size_t>(x) * 4));
    }
}

// What a row needs that stays the same for every row: made once per picture.
class RowDecoder {
  public:
    explicit RowDecoder(const PixelLayout& layout)
        : layout_(layout),
          indexed_(layout.palette),
          convert_(layout.masks),
          sixteenBit_(layout.masks),
          narrowSixteenBit_(layout.bitsPerPixel == 16 ? SixteenBitConverter::find(layout.masks)
                                                      : std::nullopt),
          standardMasks_(areStandard(layout.masks)) {}

    void operator()(std::span<const std::uint8_t> row, int count, std::uint32_t* out) const {
        switch (layout_.bitsPerPixel) {
            case 16:
                return decodeSixteenBitRow(sixteenBit_, narrowSixteenBit_, convert_, row, count,
                                           out);
            case 24:
                return decodeTwentyFourBitRow(row, count, out);
            case 32:
                return decodeThirtyTwoBitRow(convert_, standardMasks_, row, count, out);
            default:  // the headers allow no depth but these and 1, 4 and 8
                return indexed_.decode(row, layout_.bitsPerPixel, count, out);
        }
    }

  private:
    const PixelLayout& layout_;
    IndexedPixels indexed_;
    ChannelConverter convert_;
    SixteenBitPixels sixteenBit_;
    std::optional<SixteenBitConverter> narrowSixteenBit_;
    bool standardMasks_;
};

// Fills a picture of the layout's size from its top row down, each pixel written once:
// decoded where the data reaches it, value zero where it does not.
inline void decodeRows(const PixelLayout& layout, std::span<const std::uint8_t> data,
                       std::uint32_t zero, Picture& picture) {
    const std::size_t stride = rowStride(layout);
    const auto width = static_cast<std::size_t>(layout.width);
    const RowDecoder decodeRow(layout);
    for (int y = 0; y < layout.height; ++y) {
        std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * width;
        const int fileRow = layout.topDown ? y : layout.height - 1 - y;
        const std::size_t start = static_cast<std::size_t>(fileRow) * stride;
        int decoded = 0;
        if (start < data.size()) {
            const auto row = data.subspan(start, std::min(stride, data.size() - start));
            decoded = wholePixels(layout, row);
            decodeRow(row, decoded, out);
        }
        std::fill(out + decoded, out + width, zero);
    }
}

}  // namespace
}  // namespace ui::bitmap::plain
