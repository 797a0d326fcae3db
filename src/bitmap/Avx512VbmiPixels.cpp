#include "bitmap/Avx512VbmiPixels.h"

#include <immintrin.h>

#include <algorithm>

#include "bitmap/WideChannels.h"

namespace ui::bitmap::avx512vbmi {
namespace {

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

// The index bytes of the `count` pixels (at most 64) from `x` on: the bytes as they are,
// or each byte's two nibbles, the high one first. Masked loads read no byte beyond them.
template <int bitsPerPixel>
POKUTARA_WIDE_BYTE_PERMUTES __m512i loadIndices(const std::uint8_t* packed, int x, int count) {
    if constexpr (bitsPerPixel == 8) {
        return _mm512_maskz_loadu_epi8(wide::firstBits(count), packed + x);
    } else {
        const auto firstHalf = static_cast<__mmask32>(wide::firstBits((count + 1) / 2));
        const __m512i bytes =
            _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(firstHalf, packed + x / 2));
        const __m512i high = _mm512_srli_epi16(bytes, 4);
        const __m512i low = _mm512_slli_epi16(_mm512_and_si512(bytes, _mm512_set1_epi16(0x0F)), 8);
        return _mm512_or_si512(high, low);
    }
}

// Looks up 64 pixels per step, the last step masked to what is left: each channel byte
// comes from two 128-byte permutes, chosen by the index's top bit. The indices are first
// put in the order the interleaving into pixels needs.
template <int bitsPerPixel>
POKUTARA_WIDE_BYTE_PERMUTES void lookUpIndices(const IndexedPixels::ChannelRows& channels,
                                               const std::uint8_t* packed, int count,
                                               std::uint32_t* out) {
    __m512i table[3][4];
    for (int c = 0; c < 3; ++c) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            table[c][quarter] = _mm512_load_si512(channels[c].data() + 64 * quarter);
        }
    }
    const __m512i inLaneOrder = _mm512_loadu_si512(wide::pixelsInLaneOrder.data());
    for (int x = 0; x < count; x += 64) {
        const int step = std::min(64, count - x);
        // (The zero-masking form, with every byte kept, spares GCC 12 a false warning.)
        const __m512i index = _mm512_maskz_permutexvar_epi8(
            ~__mmask64{0}, inLaneOrder, loadIndices<bitsPerPixel>(packed, x, step));
        const __mmask64 upperHalf = _mm512_movepi8_mask(index);
        __m512i channel[3];
        for (int c = 0; c < 3; ++c) {
            const __m512i lower = _mm512_permutex2var_epi8(table[c][0], index, table[c][1]);
            const __m512i upper = _mm512_permutex2var_epi8(table[c][2], index, table[c][3]);
            channel[c] = _mm512_mask_blend_epi8(upperHalf, lower, upper);
        }
        wide::storePixels(channel[0], channel[1], channel[2], out + x, step);
    }
}

// Where each index byte comes from: the low byte of a pixel's 16-bit value, two registers of
// values side by side, in the order the interleaving into pixels needs.
constexpr auto lowBytesInLaneOrder = [] {
    std::array<std::uint8_t, 64> from{};
    for (std::size_t at = 0; at < from.size(); ++at) {
        from[at] = static_cast<std::uint8_t>(2 * wide::pixelsInLaneOrder[at]);
    }
    return from;
}();

}  // namespace

// The top byte of each pixel zero. The load is masked to the 48 bytes, so it never reads
// past them.
POKUTARA_WIDE_BYTE_PERMUTES int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size,
                                                    int count, std::uint32_t* out) {
    constexpr __mmask64 colourBytes = 0x7777'7777'7777'7777;
    constexpr __mmask64 fortyEightBytes = 0x0000'FFFF'FFFF'FFFF;
    const __m512i from = _mm512_loadu_si512(twentyFourBitSpread.data());
    int x = 0;
    for (; x + 16 <= count && static_cast<std::size_t>(x) * 3 + 48 <= size; x += 16) {
        const __m512i bytes =
            _mm512_maskz_loadu_epi8(fortyEightBytes, row + static_cast<std::size_t>(x) * 3);
        _mm512_storeu_si512(out + x, _mm512_maskz_permutexvar_epi8(colourBytes, from, bytes));
    }
    return x;
}

POKUTARA_WIDE_BYTE_PERMUTES int lookUpBytes(const IndexedPixels::ChannelRows& channels,
                                            const std::uint8_t* indices, int count,
                                            std::uint32_t* out) {
    lookUpIndices<8>(channels, indices, count, out);
    return count;
}

POKUTARA_WIDE_BYTE_PERMUTES int lookUpNibbles(const IndexedPixels::ChannelRows& channels,
                                              const std::uint8_t* packed, int count,
                                              std::uint32_t* out) {
    lookUpIndices<4>(channels, packed, count, out);
    return count;
}

POKUTARA_WIDE_BYTE_PERMUTES int lookUpSixteenBit(
    const std::array<SixteenBitPixels::Channel, 3>& channels, const std::uint8_t* row, int count,
    std::uint32_t* out) {
    __m512i mask[3];
    __m128i shift[3];
    __m512i values[3][2];
    for (int c = 0; c < 3; ++c) {
        mask[c] = _mm512_set1_epi16(static_cast<short>(channels[c].mask));
        shift[c] = _mm_cvtsi32_si128(channels[c].shift);
        values[c][0] = _mm512_load_si512(channels[c].values.data());
        values[c][1] = _mm512_load_si512(channels[c].values.data() + 64);
    }
    const __m512i lowBytes = _mm512_loadu_si512(lowBytesInLaneOrder.data());
    for (int x = 0; x < count; x += 64) {
        const int step = std::min(64, count - x);
        const std::uint8_t* in = row + 2 * static_cast<std::size_t>(x);
        const auto firstHalf = static_cast<__mmask32>(wide::firstBits(std::min(step, 32)));
        const auto secondHalf = static_cast<__mmask32>(wide::firstBits(std::max(step - 32, 0)));
        const __m512i first = _mm512_maskz_loadu_epi16(firstHalf, in);
        const __m512i second = _mm512_maskz_loadu_epi16(secondHalf, in + 64);
        __m512i channel[3];
        for (int c = 0; c < 3; ++c) {
            const __m512i firstIndex = _mm512_srl_epi16(_mm512_and_si512(first, mask[c]), shift[c]);
            const __m512i secondIndex =
                _mm512_srl_epi16(_mm512_and_si512(second, mask[c]), shift[c]);
            const __m512i index = _mm512_permutex2var_epi8(firstIndex, lowBytes, secondIndex);
            channel[c] = _mm512_permutex2var_epi8(values[c][0], index, values[c][1]);
        }
        wide::storePixels(channel[0], channel[1], channel[2], out + x, step);
    }
    return count;
}

}  // namespace ui::bitmap::avx512vbmi
