#pragma once

#include <cstdint>
#include <optional>

#include "bitmap/PixelLayout.h"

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

// The same conversion for 16-bit pixels, in 16-bit arithmetic that fits twice the pixels
// in a vector: each channel is (value * multiplier + addend) >> shift with nothing over
// 16 bits, with numbers found for its mask such that every value gives exactly what
// ChannelConverter gives. Every mask of adjacent bits has them; for the odd one that has
// not, there is no converter.
class SixteenBitConverter {
  public:
    static std::optional<SixteenBitConverter> find(const ChannelMasks& masks);

    std::uint32_t operator()(std::uint16_t raw) const {
        return std::uint32_t{red_.scaled(raw)} << 16 | std::uint32_t{green_.scaled(raw)} << 8 |
               blue_.scaled(raw);
    }

    struct Channel {
        std::uint16_t mask = 0;
        int shift = 0;
        std::uint16_t multiplier = 0;
        std::uint16_t addend = 0;
        int postShift = 0;

        std::uint16_t scaled(std::uint16_t raw) const {
            const auto sum =
                static_cast<std::uint16_t>(((raw & mask) >> shift) * multiplier + addend);
            return static_cast<std::uint16_t>(sum >> postShift);
        }
    };

    const Channel& red() const { return red_; }
    const Channel& green() const { return green_; }
    const Channel& blue() const { return blue_; }

  private:
    SixteenBitConverter(Channel red, Channel green, Channel blue)
        : red_(red), green_(green), blue_(blue) {}

    Channel red_;
    Channel green_;
    Channel blue_;
};

}  // namespace ui::bitmap
