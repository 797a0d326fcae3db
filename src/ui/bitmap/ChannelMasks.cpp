#include "ui/bitmap/ChannelMasks.h"

#include <bit>

namespace ui::bitmap {

ChannelMasks defaultMasks(int bitsPerPixel) {
    if (bitsPerPixel == 16) {
        return {0x7C00, 0x03E0, 0x001F};
    }
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

ChannelConverter::ChannelConverter(const ChannelMasks& masks)
    : red_(masks.red), green_(masks.green), blue_(masks.blue) {}

ChannelConverter::Channel::Channel(std::uint32_t channelMask) : mask(channelMask) {
    if (mask == 0) {
        return;
    }
    shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    const int bits = std::bit_width(top);
    if (bits >= 8) {
        multiplier = 1;
        postShift = bits - 8;
        return;
    }
    // With sixteen fraction bits, rounding the multiplier up and the addend down gives
    // exactly the rounded quotient for every value up to top, for every top up to 255.
    constexpr int fraction = 16;
    multiplier = ((255u << fraction) + top - 1) / top;
    addend = ((top / 2) << fraction) / top;
    postShift = fraction;
}

}  // namespace ui::bitmap
