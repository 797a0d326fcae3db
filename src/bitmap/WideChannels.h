#pragma once

// Pixels made 64 at a time from three rows of channel bytes (blue, green, red), with the
// byte permutes of 512-bit registers. Only for code that has checked processor().avx512vbmi().
#include <immintrin.h>

#include <array>
#include <cstdint>

#define POKUTARA_WIDE_BYTE_PERMUTES __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

namespace ui::bitmap::wide {

// Interleaving bytes into pixels works within 16-byte lanes. Channel byte `at` of lane
// `lane` must hold the pixel given here for the pixels to come out in their order; the
// channel rows are made in this order by permuting what they are made from.
inline constexpr auto pixelsInLaneOrder = [] {
    std::array<std::uint8_t, 64> order{};
    for (int lane = 0; lane < 4; ++lane) {
        for (int at = 0; at < 16; ++at) {
            order[16 * lane + at] = static_cast<std::uint8_t>(16 * (at / 4) + 4 * lane + at % 4);
        }
    }
    return order;
}();

// The first `count` (at most 64) bits set.
inline __mmask64 firstBits(int count) {
    return count >= 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
}

// Stores the first `count` (at most 16) of sixteen pixels.
POKUTARA_WIDE_BYTE_PERMUTES inline void storeSixteen(std::uint32_t* out, __m512i pixels,
                                                     int count) {
    if (count >= 16) {
        _mm512_storeu_si512(out, pixels);
    } else if (count > 0) {
        _mm512_mask_storeu_epi32(out, static_cast<__mmask16>((1u << count) - 1), pixels);
    }
}

// Interleaves channel rows in lane order into pixels (the top byte zero) and stores the
// first `count` (at most 64) of them.
POKUTARA_WIDE_BYTE_PERMUTES inline void storePixels(__m512i blue, __m512i green, __m512i red,
                                                    std::uint32_t* out, int count) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i blueGreenLow = _mm512_unpacklo_epi8(blue, green);
    const __m512i blueGreenHigh = _mm512_unpackhi_epi8(blue, green);
    const __m512i redLow = _mm512_unpacklo_epi8(red, zero);
    const __m512i redHigh = _mm512_unpackhi_epi8(red, zero);
    storeSixteen(out, _mm512_unpacklo_epi16(blueGreenLow, redLow), count);
    storeSixteen(out + 16, _mm512_unpackhi_epi16(blueGreenLow, redLow), count - 16);
    storeSixteen(out + 32, _mm512_unpacklo_epi16(blueGreenHigh, redHigh), count - 32);
    storeSixteen(out + 48, _mm512_unpackhi_epi16(blueGreenHigh, redHigh), count - 48);
}

}  // namespace ui::bitmap::wide
