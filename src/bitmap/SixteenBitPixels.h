#pragma once

#include <array>
#include <cstdint>

#include "bitmap/PixelLayout.h"

namespace ui::bitmap {

// 16-bit pixels whose channels are each at most seven bits wide, as in 5-5-5 and 5-6-5,
// where the processor can permute bytes across a whole 512-bit register: each channel's
// bits are picked out of 64 pixels at once and looked up in a table of that channel's
// converted values, which is cheaper than converting them.
class SixteenBitPixels {
  public:
    explicit SixteenBitPixels(const ChannelMasks& masks);

    // Decodes the first `count` pixels (two bytes each) of `row` if it can: returns how many
    // it did, all or none.
    int operator()(const std::uint8_t* row, int count, std::uint32_t* out) const;

    struct Channel {
        std::uint16_t mask = 0;
        int shift = 0;
        // The converted value of every value the channel's bits can hold.
        alignas(64) std::array<std::uint8_t, 128> values{};
    };

  private:
    std::array<Channel, 3> channels_;  // blue, green, red; filled before usable_ is known
    bool usable_;
};

}  // namespace ui::bitmap
