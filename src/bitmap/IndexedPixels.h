#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bitmap/PixelLayout.h"

namespace ui::bitmap {

// Turns indexed pixels into colours. Where the processor can permute bytes across a whole
// 64-byte register, 64 pixels are looked up per step in the table's blue, green and red
// bytes, 4-bit indices spread out in the register itself; with 256-bit registers, eight
// pixels per step. Elsewhere 4-bit indices are first spread out one byte each, a stretch at
// a time, and a stretch of index bytes is then looked up. 1-bit pixels are copied four at a
// time from the four pixels each half byte stands for.
class IndexedPixels {
  public:
    explicit IndexedPixels(const Palette& palette);

    // `count` pixels of `bitsPerPixel` (1, 4 or 8) from `packed`, the leftmost pixel of each
    // byte in its highest bits. `packed` must hold them all.
    void decode(std::span<const std::uint8_t> packed, int bitsPerPixel, int count,
                std::uint32_t* out) const;

    // The table's blue, green and red bytes, each in a row of its own.
    using ChannelRows = std::array<std::array<std::uint8_t, 256>, 3>;

  private:
    void lookUp(const std::uint8_t* indices, int count, std::uint32_t* out) const;
    void decodeNibbles(const std::uint8_t* packed, int count, std::uint32_t* out) const;
    void decodeBits(const std::uint8_t* packed, int count, std::uint32_t* out) const;

    const Palette& palette_;
    // Whether the processor has vector paths for these look-ups (VectorPaths.h).
    bool byteLookUp_;
    bool nibbleLookUp_;
    // For the look-ups that take one channel's bytes at a time.
    alignas(64) ChannelRows channels_{};
    // For 1-bit pixels: the four pixels each half byte stands for.
    std::array<std::array<std::uint32_t, 4>, 16> halfBytePixels_{};
};

}  // namespace ui::bitmap
