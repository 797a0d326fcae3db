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
    top = mask >> shift;
    bits = std::bit_width(top);
}

}  // namespace ui::bitmap
