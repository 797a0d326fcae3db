#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "ui/bitmap/ChannelMasks.h"
#include "ui/bitmap/PixelDecoders.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define POKUTARA_X86 1
#endif

// Each loop here runs once per pixel of a picture as large as the scene, so each is written
// to reach memory speed: whole bytes at a time for indexed rows, wide loads and no branches
// for direct colour, so that the compiler can vectorise; 24-bit rows use SSSE3 byte
// shuffles where the processor has them.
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

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// The leftmost pixel sits in the highest bits of its byte.
void decodeFourBitRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                      std::uint32_t* out) {
    const Palette& palette = layout.palette;
    const std::uint8_t* in = row.data();
    for (int x = 0; x + 1 < count; x += 2) {
        const std::uint8_t pair = in[x / 2];
        out[x] = palette[pair >> 4];
        out[x + 1] = palette[pair & 0x0F];
    }
    if (count % 2 != 0) {
        out[count - 1] = palette[in[count / 2] >> 4];
    }
}

void decodeOneBitRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                     std::uint32_t* out) {
    const std::uint32_t colours[2] = {layout.palette[0], layout.palette[1]};
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const unsigned byte = row[static_cast<std::size_t>(x / 8)];
        for (int bit = 0; bit < 8; ++bit) {
            out[x + bit] = colours[(byte >> (7 - bit)) & 1];
        }
    }
    for (; x < count; ++x) {
        out[x] = colours[(row[static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1];
    }
}

// Reads from `x` on, four bytes per pixel of which the last is not ours, as long as the
// row holds them; returns where it stopped.
int decodeTwentyFourBitWide(const std::uint8_t* in, std::size_t size, int x, int count,
                            std::uint32_t* out) {
    for (; x < count && static_cast<std::size_t>(x) * 3 + 4 <= size; ++x) {
        out[x] = load32(in + static_cast<std::size_t>(x) * 3) & 0xFFFFFF;
    }
    return x;
}

#ifdef POKUTARA_X86
// Four pixels per shuffle: twelve bytes in, sixteen out, the top byte of each zero.
__attribute__((target("ssse3"))) int decodeTwentyFourBitShuffled(const std::uint8_t* in,
                                                                 std::size_t size, int count,
                                                                 std::uint32_t* out) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int x = 0;
    for (; x + 4 <= count && static_cast<std::size_t>(x) * 3 + 16 <= size; x += 4) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + static_cast<std::size_t>(x) * 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_shuffle_epi8(bytes, spread));
    }
    return x;
}

const bool hasShuffles = __builtin_cpu_supports("ssse3");
#endif

void decodeTwentyFourBitRow(std::span<const std::uint8_t> row, int count, std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    int x = 0;
#ifdef POKUTARA_X86
    if (hasShuffles) {
        x = decodeTwentyFourBitShuffled(in, row.size(), count, out);
    }
#endif
    x = decodeTwentyFourBitWide(in, row.size(), x, count, out);
    for (; x < count; ++x) {
        const std::uint8_t* p = in + static_cast<std::size_t>(x) * 3;
        out[x] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
}

// One channel of a 16- or 32-bit pixel as a shift of its mask, when the channel is at
// least eight bits wide (or absent): then it needs no stretching, only its top eight bits.
struct WideChannel {
    std::uint32_t mask = 0;
    int shift = 0;

    static bool fits(std::uint32_t mask) {
        return mask == 0 || std::bit_width(mask >> std::countr_zero(mask)) >= 8;
    }
    explicit WideChannel(std::uint32_t m) : mask(m) {
        if (mask != 0) {
            shift = std::countr_zero(mask) + std::bit_width(mask >> std::countr_zero(mask)) - 8;
        }
    }
    std::uint32_t operator()(std::uint32_t raw) const { return (raw & mask) >> shift; }
};

// Every value a 16-bit pixel's channel can hold, already converted: three look-ups per pixel
// instead of three divisions. Only for channels of at most eight bits, which all real
// 16-bit masks are; the table is then at most 256 entries.
class ChannelTables {
  public:
    static bool fit(const ChannelMasks& masks) {
        return narrow(masks.red) && narrow(masks.green) && narrow(masks.blue);
    }

    explicit ChannelTables(const ChannelMasks& masks) {
        const ChannelConverter convert(masks);
        fill(red_, masks.red, convert, 16);
        fill(green_, masks.green, convert, 8);
        fill(blue_, masks.blue, convert, 0);
    }

    std::uint32_t operator()(std::uint32_t raw) const {
        return red_(raw) << 16 | green_(raw) << 8 | blue_(raw);
    }

  private:
    struct Table {
        std::uint32_t mask = 0;
        int shift = 0;
        std::array<std::uint8_t, 256> values{};
        std::uint32_t operator()(std::uint32_t raw) const { return values[(raw & mask) >> shift]; }
    };
    Table red_;
    Table green_;
    Table blue_;

    static std::uint32_t inSixteenBits(std::uint32_t mask) { return mask & 0xFFFF; }
    static bool narrow(std::uint32_t mask) {
        const std::uint32_t m = inSixteenBits(mask);
        return m == 0 || (m >> std::countr_zero(m)) < 256;
    }
    // A channel's converted value depends only on the pixel's bits under its own mask.
    static void fill(Table& table, std::uint32_t mask, const ChannelConverter& convert, int byte) {
        table.mask = inSixteenBits(mask);
        if (table.mask == 0) {
            return;
        }
        table.shift = std::countr_zero(table.mask);
        for (std::uint32_t value = 0; value <= table.mask >> table.shift; ++value) {
            table.values[value] =
                static_cast<std::uint8_t>(convert(value << table.shift) >> byte & 0xFF);
        }
    }
};

void decodeSixteenBitRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                         std::uint32_t* out) {
    const std::uint8_t* p = row.data();
    if (ChannelTables::fit(layout.masks)) {
        const ChannelTables convert(layout.masks);
        for (int x = 0; x < count; ++x, p += 2) {
            out[x] = convert(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8);
        }
        return;
    }
    const ChannelConverter convert(layout.masks);
    for (int x = 0; x < count; ++x, p += 2) {
        out[x] = convert(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8);
    }
}

void decodeThirtyTwoBitRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                           std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    const ChannelMasks& masks = layout.masks;
    if (WideChannel::fits(masks.red) && WideChannel::fits(masks.green) &&
        WideChannel::fits(masks.blue)) {
        const WideChannel red(masks.red);
        const WideChannel green(masks.green);
        const WideChannel blue(masks.blue);
        for (int x = 0; x < count; ++x) {
            const std::uint32_t raw = load32(in + static_cast<std::size_t>(x) * 4);
            out[x] = red(raw) << 16 | green(raw) << 8 | blue(raw);
        }
        return;
    }
    const ChannelConverter convert(masks);
    for (int x = 0; x < count; ++x) {
        out[x] = convert(load32(in + static_cast<std::size_t>(x) * 4));
    }
}

void decodeEightBitRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
                       std::uint32_t* out) {
    for (int x = 0; x < count; ++x) {
        out[x] = layout.palette[row[static_cast<std::size_t>(x)]];
    }
}

void decodeRow(const Layout& layout, std::span<const std::uint8_t> row, int count,
               std::uint32_t* out) {
    switch (layout.bitsPerPixel) {
        case 8:
            return decodeEightBitRow(layout, row, count, out);
        case 1:
            return decodeOneBitRow(layout, row, count, out);
        case 16:
            return decodeSixteenBitRow(layout, row, count, out);
        case 24:
            return decodeTwentyFourBitRow(row, count, out);
        case 4:
            return decodeFourBitRow(layout, row, count, out);
        default:  // the headers allow no depth but these and 32
            return decodeThirtyTwoBitRow(layout, row, count, out);
    }
}

}  // namespace

// Builds the picture from its top row down, each row set to value zero just before it is
// decoded, while it is in the cache: the picture is written once, not cleared first.
void decodePlainPixels(const Layout& layout, std::span<const std::uint8_t> data, std::uint32_t zero,
                       Picture& picture) {
    const std::size_t stride = rowStride(layout);
    const auto width = static_cast<std::size_t>(layout.width);
    std::vector<std::uint32_t>& pixels = picture.pixels;
    pixels.reserve(width * static_cast<std::size_t>(layout.height));
    for (int y = 0; y < layout.height; ++y) {
        pixels.resize(pixels.size() + width, zero);
        const int fileRow = layout.topDown ? y : layout.height - 1 - y;
        const std::size_t start = static_cast<std::size_t>(fileRow) * stride;
        if (start < data.size()) {
            const auto row = data.subspan(start, std::min(stride, data.size() - start));
            decodeRow(layout, row, wholePixels(layout, row), pixels.data() + y * width);
        }
    }
}

}  // namespace ui::bitmap
