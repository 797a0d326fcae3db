/*
 * Converts rows of 16-bit pixels to 32-bit ones by looking each channel up in a table of ready
 * bytes. The constructor fills the tables for blue, green and red, and only where the processor
 * has AVX-512 VBMI; without it, or with a channel too wide for its table, the object converts
 * nothing. The call operator returns how many pixels it did, the full count or 0.
 */
#include "ui/bitmap/SixteenBitPixels.h"

#include <algorithm>
#include <bit>

#include "ui/bitmap/ChannelMasks.h"
#include "ui/bitmap/WideChannels.h"

namespace ui::bitmap {
namespace {

// Fills `channel` for `mask`; false if the channel is too wide for a table.
bool fill(SixteenBitPixels::Channel& channel, std::uint32_t mask) {
    if (mask == 0) {
        return true;  // nothing but zero, which the table already holds
    }
    channel.shift = std::countr_zero(mask);
    // The shifted mask is the largest index a pixel can give: green 0x07E0 has shift 5 and tops
    // out at 63.
    if ((mask >> channel.shift) >= channel.values.size()) {
        return false;
    }
    // Bits above the sixteen a pixel has are never set.
    channel.mask = static_cast<std::uint16_t>(mask & 0xFFFF);
    const ChannelConverter convert({0, 0, mask});
    for (std::uint32_t value = 0; value < channel.values.size(); ++value) {
        channel.values[value] = static_cast<std::uint8_t>(convert(value << channel.shift));
    }
    return true;
}

bool hasWideBytePermutes() {
#ifdef POKUTARA_X86
    return processor().avx512vbmi;
#else
    return false;
#endif
}

#ifdef POKUTARA_X86
// Where each index byte comes from: the low byte of a pixel's 16-bit value, two registers of
// values side by side, in the order the interleaving into pixels needs.
constexpr auto lowBytesInLaneOrder = [] {
    std::array<std::uint8_t, 64> from{};
    for (std::size_t at = 0; at < from.size(); ++at) {
        // Value n has its low byte at 2n, and from 64 on the permute reads the second register:
        // pixel 40 is at 80, that register's byte 16.
        from[at] = static_cast<std::uint8_t>(2 * wide::pixelsInLaneOrder[at]);
    }
    return from;
}();

POKUTARA_WIDE_BYTE_PERMUTES void lookUpWide(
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
        // Masked-out lanes are not read, so a short last step stays inside the row: of 100 pixels
        // the second step has 36, 32 here and 4 in the next register.
        const __m512i first = _mm512_maskz_loadu_epi16(firstHalf, in);
        const __m512i second = _mm512_maskz_loadu_epi16(secondHalf, in + 64);
        __m512i channel[3];
        for (int c = 0; c < 3; ++c) {
            const __m512i firstIndex = _mm512_srl_epi16(_mm512_and_si512(first, mask[c]), shift[c]);
            const __m512i secondIndex =
                _mm512_srl_epi16(_mm512_and_si512(second, mask[c]), shift[c]);
            const __m512i index = _mm512_permutex2var_epi8(firstIndex, lowBytes, secondIndex);
            // Bit 6 of an index picks the half of the table, the six bits below it the byte.
            channel[c] = _mm512_permutex2var_epi8(values[c][0], index, values[c][1]);
        }
        wide::storePixels(channel[0], channel[1], channel[2], out + x, step);
    }
}
#endif

}  // namespace

// Setting usable_ fills channels_, so channels_ has to be declared first, or its own
// initialisation would follow and undo the tables.
SixteenBitPixels::SixteenBitPixels(const ChannelMasks& masks)
    : usable_(hasWideBytePermutes() && fill(channels_[0], masks.blue) &&
              fill(channels_[1], masks.green) && fill(channels_[2], masks.red)) {}

int SixteenBitPixels::operator()([[maybe_unused]] const std::uint8_t* row, int count,
                                 [[maybe_unused]] std::uint32_t* out) const {
    if (!usable_) {
        return 0;
    }
#ifdef POKUTARA_X86
    lookUpWide(channels_, row, count, out);
#endif
    return count;
}

}  // namespace ui::bitmap
