#include "ui/bitmap/IndexedPixels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ui/bitmap/Avx2Pixels.h"
#include "ui/bitmap/WasmPixels.h"
#include "ui/bitmap/WideChannels.h"

namespace ui::bitmap {
namespace {

// How many pixels are spread out at a time: their index bytes stay in the first-level cache.
constexpr int stretch = 512;

// `first` is even: the spread starts at a whole byte of `packed`.
void spreadNibbles(const std::uint8_t* packed, int first, int count, std::uint8_t* indices) {
    const std::uint8_t* in = packed + first / 2;
    for (int i = 0; i < count / 2; ++i) {
        indices[2 * i] = in[i] >> 4;
        indices[2 * i + 1] = in[i] & 0x0F;
    }
    if (count % 2 != 0) {
        // An odd count ends in the high half of a byte: with 5 pixels, the last comes from in[2]
        // >> 4.
        indices[count - 1] = in[count / 2] >> 4;
    }
}

// Eight index bytes per load, or in WebAssembly each colour loaded straight into its
// vector lane: fewer loads and stores than pixels, which is what bounds this loop.
inline void lookUpBytes(const Palette& palette, const std::uint8_t* indices, int count,
                        std::uint32_t* out) {
    int x = 0;
#ifdef POKUTARA_WASM_SIMD
    x = wasm::lookUpBytes(palette, indices, count, out);
#else
    for (; x + 8 <= count; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, indices + x, sizeof eight);
        for (int i = 0; i < 8; ++i) {
            out[x + i] = palette[eight >> (8 * i) & 0xFF];
        }
    }
#endif
    for (; x < count; ++x) {
        out[x] = palette[indices[x]];
    }
}

#ifdef POKUTARA_X86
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
POKUTARA_WIDE_BYTE_PERMUTES void lookUpWide(
    const std::array<std::array<std::uint8_t, 256>, 3>& channels, const std::uint8_t* packed,
    int count, std::uint32_t* out) {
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

// Below this many pixels, loading the tables costs more than looking up one by one.
constexpr int fewestForWideLookUp = 16;

#endif

}  // namespace

IndexedPixels::IndexedPixels(const Palette& palette) : palette_(palette) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        channels_[0][i] = static_cast<std::uint8_t>(palette[i]);
        channels_[1][i] = static_cast<std::uint8_t>(palette[i] >> 8);
        channels_[2][i] = static_cast<std::uint8_t>(palette[i] >> 16);
    }
    for (std::size_t half = 0; half < halfBytePixels_.size(); ++half) {
        for (std::size_t i = 0; i < 4; ++i) {
            halfBytePixels_[half][i] = palette[half >> (3 - i) & 1];
        }
    }
}

void IndexedPixels::decode(std::span<const std::uint8_t> packed, int bitsPerPixel, int count,
                           std::uint32_t* out) const {
    switch (bitsPerPixel) {
        case 8:
            return lookUp(packed.data(), count, out);
        case 4:
            return decodeNibbles(packed.data(), count, out);
        default:  // 1
            return decodeBits(packed.data(), count, out);
    }
}

void IndexedPixels::lookUp(const std::uint8_t* indices, int count, std::uint32_t* out) const {
#ifdef POKUTARA_X86
    if (processor().avx512vbmi && count >= fewestForWideLookUp) {
        return lookUpWide<8>(channels_, indices, count, out);
    }
#endif
    lookUpBytes(palette_, indices, count, out);
}

void IndexedPixels::decodeBits(const std::uint8_t* packed, int count, std::uint32_t* out) const {
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        std::memcpy(out + x, halfBytePixels_[packed[x / 8] >> 4].data(), 16);
        std::memcpy(out + x + 4, halfBytePixels_[packed[x / 8] & 0x0F].data(), 16);
    }
    for (; x < count; ++x) {
        // Pixel 10, for example, is bit 5 of byte 1.
        out[x] = palette_[packed[x / 8] >> (7 - x % 8) & 1];
    }
}

void IndexedPixels::decodeNibbles(const std::uint8_t* packed, int count, std::uint32_t* out) const {
    int done = 0;
#ifdef POKUTARA_X86
    if (processor().avx512vbmi && count >= fewestForWideLookUp) {
        return lookUpWide<4>(channels_, packed, count, out);
    }
    if (processor().avx2) {
        done = avx2::lookUpNibbles(palette_, packed, count, out);
    }
#elif defined(POKUTARA_WASM_SIMD)
    done = wasm::lookUpNibbles(channels_, packed, count, out);
#endif
    std::uint8_t indices[stretch];
    for (int first = done; first < count; first += stretch) {
        const int n = std::min(stretch, count - first);
        spreadNibbles(packed, first, n, indices);
        lookUp(indices, n, out + first);
    }
}

}  // namespace ui::bitmap
