#include "bitmap/SixteenBitPixels.h"

#include <bit>

#include "bitmap/ChannelMasks.h"
#include "bitmap/VectorPaths.h"

namespace ui::bitmap {
namespace {

// Fills `channel` for `mask`; false if the channel is too wide for a table.
bool fill(SixteenBitPixels::Channel& channel, std::uint32_t mask) {
    if (mask == 0) {
        return true;  // nothing but zero, which the table already holds
    }
    channel.shift = std::countr_zero(mask);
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

}  // namespace

SixteenBitPixels::SixteenBitPixels(const ChannelMasks& masks)
    : usable_(vectors::hasSixteenBitLookUp() && fill(channels_[0], masks.blue) &&
              fill(channels_[1], masks.green) && fill(channels_[2], masks.red)) {}

int SixteenBitPixels::operator()(const std::uint8_t* row, int count, std::uint32_t* out) const {
    return usable_ ? vectors::lookUpSixteenBit(channels_, row, count, out) : 0;
}

}  // namespace ui::bitmap
