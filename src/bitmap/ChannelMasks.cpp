#include "bitmap/ChannelMasks.h"

#include <algorithm>
#include <array>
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

namespace {

struct NarrowNumbers {
    bool found = false;
    std::uint16_t multiplier = 0;
    std::uint16_t addend = 0;
    int postShift = 0;
};

// The numbers for a channel of top value `top` (below 128), tried from the smallest shift
// up: for each multiplier near 255 / top scaled by the shift, the addends that give every
// value its rounded quotient form a range, narrowed value by value.
constexpr NarrowNumbers searchNumbers(std::int64_t top) {
    for (int postShift = 0; postShift < 16; ++postShift) {
        const std::int64_t unit = std::int64_t{1} << postShift;
        const std::int64_t nearest = 255 * unit / top;
        for (std::int64_t multiplier = std::max<std::int64_t>(nearest - 3, 0);
             multiplier <= nearest + 3; ++multiplier) {
            std::int64_t lowest = 0;
            std::int64_t highest = unit - 1;
            for (std::int64_t value = 0; value <= top && lowest <= highest; ++value) {
                const std::int64_t quotient = (value * 255 + top / 2) / top;
                lowest = std::max(lowest, quotient * unit - value * multiplier);
                highest = std::min(highest, (quotient + 1) * unit - 1 - value * multiplier);
            }
            if (lowest <= highest && top * multiplier + lowest <= 0xFFFF) {
                return {true, static_cast<std::uint16_t>(multiplier),
                        static_cast<std::uint16_t>(lowest), postShift};
            }
        }
    }
    return {};
}

// The numbers for channels of adjacent bits, one to seven of them, searched when the
// program is built: the search takes longer than decoding a small picture. A mask with
// gaps is searched for when it comes.
constexpr auto numbersForWidth = [] {
    std::array<NarrowNumbers, 8> table{};
    for (std::size_t bits = 1; bits < table.size(); ++bits) {
        table[bits] = searchNumbers((std::int64_t{1} << bits) - 1);
    }
    return table;
}();

std::optional<SixteenBitConverter::Channel> narrowChannel(std::uint32_t channelMask) {
    SixteenBitConverter::Channel channel;
    if ((channelMask & 0xFFFF) == 0) {
        return channel;  // a 16-bit pixel has none of its bits: always zero
    }
    channel.mask = static_cast<std::uint16_t>(channelMask & 0xFFFF);
    channel.shift = std::countr_zero(channelMask);
    const std::uint32_t top = channelMask >> channel.shift;
    const int bits = std::bit_width(top);
    if (bits >= 8) {
        channel.multiplier = 1;
        channel.postShift = bits - 8;
        return channel;
    }
    const bool adjacent = top == (1u << bits) - 1;
    const NarrowNumbers numbers =
        adjacent ? numbersForWidth[static_cast<std::size_t>(bits)] : searchNumbers(top);
    if (!numbers.found) {
        return std::nullopt;
    }
    channel.multiplier = numbers.multiplier;
    channel.addend = numbers.addend;
    channel.postShift = numbers.postShift;
    return channel;
}

}  // namespace

std::optional<SixteenBitConverter> SixteenBitConverter::find(const ChannelMasks& masks) {
    const auto red = narrowChannel(masks.red);
    const auto green = narrowChannel(masks.green);
    const auto blue = narrowChannel(masks.blue);
    if (!red || !green || !blue) {
        return std::nullopt;
    }
    return SixteenBitConverter(*red, *green, *blue);
}

}  // namespace ui::bitmap
