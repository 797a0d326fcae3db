#pragma once

#include <cstdint>

#include "ui/bitmap/Layout.h"

namespace ui::bitmap {

// The masks a bitmap without bit-field compression implies: 5-5-5 at 16 bits per pixel,
// 8-8-8 (the top byte unused) at 32.
ChannelMasks defaultMasks(int bitsPerPixel);

// Turns a raw 16- or 32-bit pixel into 0x00RRGGBB. Any mask is safe, even an empty or a
// broken one: a channel's value never exceeds what its mask can hold.
class ChannelConverter {
  public:
    explicit ChannelConverter(const ChannelMasks& masks);

    std::uint32_t operator()(std::uint32_t raw) const {
        return red_.scaled(raw) << 16 | green_.scaled(raw) << 8 | blue_.scaled(raw);
    }

  private:
    // A channel of eight bits or more keeps its top eight. A narrower one is stretched so
    // that its top value is full intensity, rounded to nearest: (value * 255 + top / 2) /
    // top, done as a multiplication and a shift, the same for every channel, so that a
    // row converts without branches or divisions and the compiler can vectorise it.
    struct Channel {
        std::uint32_t mask = 0;
        int shift = 0;
        std::uint32_t multiplier = 0;
        std::uint32_t addend = 0;
        int postShift = 0;

        explicit Channel(std::uint32_t channelMask);

        std::uint32_t scaled(std::uint32_t raw) const {
            return (((raw & mask) >> shift) * multiplier + addend) >> postShift;
        }
    };

    Channel red_;
    Channel green_;
    Channel blue_;
};

}  // namespace ui::bitmap
