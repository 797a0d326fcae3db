#pragma once

// Pixel loops with the byte permutes of 512-bit registers (AVX-512 VBMI), 16 or 64 pixels per
// step. Only for code that has checked processor().avx512vbmi(). Each decodes as many of the
// first `count` pixels as it can and returns how many that was: every byte it reads or writes
// belongs to those pixels. The look-ups take every pixel, the last step masked to what is
// left.
#include <array>
#include <cstddef>
#include <cstdint>

#include "bitmap/IndexedPixels.h"
#include "bitmap/SixteenBitPixels.h"

namespace ui::bitmap::avx512vbmi {

// 24-bit pixels from a row of `size` bytes, sixteen per permute: 48 bytes in, 64 out.
int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out);

// 8-bit indices, 64 per step, each channel's byte looked up in its row of the table.
int lookUpBytes(const IndexedPixels::ChannelRows& channels, const std::uint8_t* indices, int count,
                std::uint32_t* out);

// 4-bit indices, two pixels per byte, the left one in the high half, spread out in the
// register itself and looked up as 8-bit ones.
int lookUpNibbles(const IndexedPixels::ChannelRows& channels, const std::uint8_t* packed, int count,
                  std::uint32_t* out);

// 16-bit pixels whose channels are each at most seven bits wide: each channel's bits picked
// out of 64 pixels at once and looked up in that channel's table.
int lookUpSixteenBit(const std::array<SixteenBitPixels::Channel, 3>& channels,
                     const std::uint8_t* row, int count, std::uint32_t* out);

}  // namespace ui::bitmap::avx512vbmi
