/*
 * Widens 24-bit pixels to 32-bit ones, four at a time, and leaves the remainder to the caller.
 */
#include "bitmap/Ssse3Pixels.h"

#include <immintrin.h>

namespace ui::bitmap::ssse3 {

__attribute__((target("ssse3"))) int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size,
                                                         int count, std::uint32_t* out) {
    // The top byte of each pixel zero.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int x = 0;
    // A load takes 16 bytes though only 12 are used: with 8 pixels in 24 bytes the second would
    // need 28, so 4 is returned.
    for (; x + 4 <= count && static_cast<std::size_t>(x) * 3 + 16 <= size; x += 4) {
        const __m128i bytes = _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(row + static_cast<std::size_t>(x) * 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_shuffle_epi8(bytes, spread));
    }
    return x;
}

}  // namespace ui::bitmap::ssse3
