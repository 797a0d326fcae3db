/*
 * Turns rows of 4-bit, 16-bit and 24-bit pixels into 32-bit ones with 256-bit registers. The loops
 * advance only by whole steps of eight or sixteen pixels and return the index they stopped at,
 * leaving the pixels from there on unwritten for the caller. No state outlives a call.
 */
#include "bitmap/Avx2Pixels.h"

#include <immintrin.h>

#include <cstring>

namespace ui::bitmap::avx2 {

__attribute__((target("avx2"))) int lookUpNibbles(const Palette& palette,
                                                  const std::uint8_t* packed, int count,
                                                  std::uint32_t* out) {
    const __m256i lowEntries = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette.data()));
    const __m256i highEntries =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette.data() + 8));
    // Pixel k of eight is in byte k / 2 of the four read, the high nibble first.
    const __m256i shifts = _mm256_setr_epi32(4, 0, 12, 8, 20, 16, 28, 24);
    const __m256i nibble = _mm256_set1_epi32(0x0F);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        std::uint32_t four;
        // x is a multiple of eight, so x / 2 is exact and no step starts in the middle of a byte.
        std::memcpy(&four, packed + x / 2, sizeof four);
        const __m256i index = _mm256_and_si256(
            _mm256_srlv_epi32(_mm256_set1_epi32(static_cast<int>(four)), shifts), nibble);
        // The permute reads only the low three bits of an index, so index 11 fetches entry 3 here
        // and entry 8 + 3 from the upper half; its top bit then selects the latter.
        const __m256 low = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(lowEntries, index));
        const __m256 high = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(highEntries, index));
        // The index's top bit moved to the sign bit, which the blend reads.
        const __m256 fromHigh = _mm256_castsi256_ps(_mm256_slli_epi32(index, 28));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_castps_si256(_mm256_blendv_ps(low, high, fromHigh)));
    }
    return x;
}

namespace {

struct ChannelLanes {
    __m256i mask;
    // The shifts sit in 128-bit registers because the 16-bit shift instructions take one count for
    // all lanes from there.
    __m128i shift;
    __m256i multiplier;
    __m256i addend;
    __m128i postShift;
};

__attribute__((target("avx2"))) ChannelLanes lanesOf(const SixteenBitConverter::Channel& c) {
    return {_mm256_set1_epi16(static_cast<short>(c.mask)), _mm_cvtsi32_si128(c.shift),
            _mm256_set1_epi16(static_cast<short>(c.multiplier)),
            _mm256_set1_epi16(static_cast<short>(c.addend)), _mm_cvtsi32_si128(c.postShift)};
}

// Computes (value * multiplier + addend) >> postShift in 16 bits, which relies on the converter's
// numbers keeping the sum within 0xFFFF. With mask 0x0F00, pixel 0x0A00 gives 10, and 10 * 17 =
// 170.
__attribute__((target("avx2"))) __m256i scaled(__m256i raw, const ChannelLanes& c) {
    const __m256i value = _mm256_srl_epi16(_mm256_and_si256(raw, c.mask), c.shift);
    return _mm256_srl_epi16(_mm256_add_epi16(_mm256_mullo_epi16(value, c.multiplier), c.addend),
                            c.postShift);
}

}  // namespace

__attribute__((target("avx2"))) int convertSixteenBit(const SixteenBitConverter& convert,
                                                      const std::uint8_t* row, int count,
                                                      std::uint32_t* out) {
    const ChannelLanes red = lanesOf(convert.red());
    const ChannelLanes green = lanesOf(convert.green());
    const ChannelLanes blue = lanesOf(convert.blue());
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        // Pixels 0-3 and 8-11 in the first half, 4-7 and 12-15 in the second, so that the
        // interleaving within halves below puts them in their order.
        const __m256i raw = _mm256_permute4x64_epi64(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 2 * x)), 0b11'01'10'00);
        // Every scaled value fits in the low byte of its lane.
        const __m256i blueGreen =
            _mm256_or_si256(scaled(raw, blue), _mm256_slli_epi16(scaled(raw, green), 8));
        // Red stays in the low byte, so interleaving 0xGGBB with 0x00RR yields 0x00RRGGBB, top
        // byte zero.
        const __m256i reds = scaled(raw, red);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_unpacklo_epi16(blueGreen, reds));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8),
                            _mm256_unpackhi_epi16(blueGreen, reds));
    }
    return x;
}

__attribute__((target("avx2"))) int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size,
                                                        int count, std::uint32_t* out) {
    // Only lanes with the sign bit set are loaded; a plain 32-byte load would touch eight bytes
    // beyond the step's pixels.
    const __m256i twentyFourBytes = _mm256_setr_epi32(-1, -1, -1, -1, -1, -1, 0, 0);
    // The second half starts at the fifth pixel's bytes (byte 12).
    const __m256i halves = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
    // The byte shuffle cannot cross 128-bit halves, hence the same pattern twice, after the
    // permute has given each half its own twelve bytes. An index of -1 writes zero.
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int x = 0;
    // The size test stops early on a short row: with 40 bytes and a count of 16, the second step
    // would need 48, so 8 is returned.
    for (; x + 8 <= count && static_cast<std::size_t>(x) * 3 + 24 <= size; x += 8) {
        const __m256i bytes = _mm256_maskload_epi32(
            reinterpret_cast<const int*>(row + static_cast<std::size_t>(x) * 3), twentyFourBytes);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + x),
            _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(bytes, halves), spread));
    }
    return x;
}

}  // namespace ui::bitmap::avx2
