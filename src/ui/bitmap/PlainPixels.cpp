#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

#include "ui/bitmap/Avx2Pixels.h"
#include "ui/bitmap/ChannelMasks.h"
#include "ui/bitmap/IndexedPixels.h"
#include "ui/bitmap/PixelDecoders.h"
#include "ui/bitmap/Processor.h"
#include "ui/bitmap/SixteenBitPixels.h"
#include "ui/bitmap/WasmPixels.h"
#include "ui/bitmap/WideChannels.h"

// Each loop here runs once per pixel of a picture as large as the scene, so each is written
// to reach memory speed: direct colour rows are plain arithmetic without branches, which
// the compiler vectorises, and 24-bit rows use byte permutes where the processor has them.
namespace ui::bitmap {
namespace {

std::size_t rowStride(const PixelLayout& layout) {
    return (static_cast<std::size_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

// Pixels whose bits are all inside `row`, at most a row's width.
int wholePixels(const PixelLayout& layout, std::span<const std::uint8_t> row) {
    const std::size_t fit = row.size() * 8 / static_cast<std::size_t>(layout.bitsPerPixel);
    return static_cast<int>(std::min<std::size_t>(fit, static_cast<std::size_t>(layout.width)));
}

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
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

// Where each output byte of sixteen pixels comes from: three bytes per pixel in, four out.
constexpr auto twentyFourBitSpread = [] {
    std::array<std::uint8_t, 64> from{};
    for (int pixel = 0; pixel < 16; ++pixel) {
        for (int byte = 0; byte < 3; ++byte) {
            from[4 * pixel + byte] = static_cast<std::uint8_t>(3 * pixel + byte);
        }
    }
    return from;
}();

// Sixteen pixels per permute: 48 bytes in, 64 out, the top byte of each zero. The load is
// masked to the 48 bytes, so it never reads past them.
POKUTARA_WIDE_BYTE_PERMUTES int decodeTwentyFourBitPermuted(const std::uint8_t* in,
                                                            std::size_t size, int count,
                                                            std::uint32_t* out) {
    constexpr __mmask64 colourBytes = 0x7777'7777'7777'7777;
    constexpr __mmask64 fortyEightBytes = 0x0000'FFFF'FFFF'FFFF;
    const __m512i from = _mm512_loadu_si512(twentyFourBitSpread.data());
    int x = 0;
    for (; x + 16 <= count && static_cast<std::size_t>(x) * 3 + 48 <= size; x += 16) {
        const __m512i bytes =
            _mm512_maskz_loadu_epi8(fortyEightBytes, in + static_cast<std::size_t>(x) * 3);
        _mm512_storeu_si512(out + x, _mm512_maskz_permutexvar_epi8(colourBytes, from, bytes));
    }
    return x;
}

#endif

void decodeTwentyFourBitRow(std::span<const std::uint8_t> row, int count, std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    int x = 0;
#ifdef POKUTARA_X86
    if (processor().avx512vbmi) {
        x = decodeTwentyFourBitPermuted(in, row.size(), count, out);
    } else if (processor().avx2) {
        x = avx2::spreadTwentyFourBit(in, row.size(), count, out);
    } else if (processor().ssse3) {
        x = decodeTwentyFourBitShuffled(in, row.size(), count, out);
    }
#elif defined(POKUTARA_WASM_SIMD)
    x = wasm::spreadTwentyFourBit(in, row.size(), count, out);
#endif
    x = decodeTwentyFourBitWide(in, row.size(), x, count, out);
    for (; x < count; ++x) {
        const std::uint8_t* p = in + static_cast<std::size_t>(x) * 3;
        out[x] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
}

void decodeSixteenBitRow(const SixteenBitPixels& lookUp,
                         const std::optional<SixteenBitConverter>& narrow,
                         const ChannelConverter& convert, std::span<const std::uint8_t> row,
                         int count, std::uint32_t* out) {
    const std::uint8_t* in = row.data();
    int x = lookUp(in, count, out);
#ifdef POKUTARA_X86
    if (x == 0 && narrow && processor().avx2) {
        x = avx2::convertSixteenBit(*narrow, in, count, out);
    }
#elif defined(POKUTARA_WASM_SIMD)
    if (narrow) {
        x = wasm::convertSixteenBit(*narrow, in, count, out);
    }
#endif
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

bool areStandard(const ChannelMasks& masks) {
    const ChannelMasks standard = defaultMasks(32);
    return masks.red == standard.red && masks.green == standard.green &&
           masks.blue == standard.blue;
}

void decodeThirtyTwoBitRow(const ChannelConverter& convert, bool standardMasks,
                           std::span<const std::uint8_t> row, int count, std::uint32_t* out) {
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

// Builds the picture from its top row down, each pixel written once: decoded where the
// data reaches it, value zero where it does not.
inline void decodeRows(const PixelLayout& layout, std::span<const std::uint8_t> data, std::uint32_t zero,
                       Picture& picture) {
    const std::size_t stride = rowStride(layout);
    const auto width = static_cast<std::size_t>(layout.width);
    picture.pixels.resize(width * static_cast<std::size_t>(layout.height));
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

#ifdef POKUTARA_X86
// The same rows compiled for processors with wider vectors, where the direct-colour
// arithmetic runs eight or sixteen pixels at a time.
__attribute__((target("avx2"), flatten)) void decodeRowsWithAvx2(const PixelLayout& layout,
                                                                 std::span<const std::uint8_t> data,
                                                                 std::uint32_t zero,
                                                                 Picture& picture) {
    decodeRows(layout, data, zero, picture);
}

__attribute__((target("avx512f,avx512bw,prefer-vector-width=512"), flatten)) void
decodeRowsWithAvx512(const PixelLayout& layout, std::span<const std::uint8_t> data, std::uint32_t zero,
                     Picture& picture) {
    decodeRows(layout, data, zero, picture);
}
#endif

}  // namespace

void decodePlainPixels(const PixelLayout& layout, std::span<const std::uint8_t> data, std::uint32_t zero,
                       Picture& picture) {
#ifdef POKUTARA_X86
    if (processor().avx512bw) {
        return decodeRowsWithAvx512(layout, data, zero, picture);
    }
    if (processor().avx2) {
        return decodeRowsWithAvx2(layout, data, zero, picture);
    }
#endif
    decodeRows(layout, data, zero, picture);
}

}  // namespace ui::bitmap
