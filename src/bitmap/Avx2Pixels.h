#pragma once

// Pixel loops with 256-bit registers, for processors without the byte permutes of 512-bit
// ones. Only for code that has checked processor().avx2(). Each decodes as many of the first
// `count` pixels as whole steps cover and returns how many that was: every byte it reads
// or writes belongs to those pixels.
#include <cstddef>
#include <cstdint>

#include "bitmap/ChannelMasks.h"
#include "bitmap/PixelLayout.h"

namespace ui::bitmap::avx2 {

// 4-bit indices, two pixels per byte, the left one in the high half: the sixteen entries a
// nibble can name fit in two registers, each permuted by the index and the one its top bit
// names kept; eight pixels per step. (Gathering 8-bit indices' colours this way is slower
// than looking them up one by one.)
int lookUpNibbles(const Palette& palette, const std::uint8_t* packed, int count,
                  std::uint32_t* out);

// 16-bit pixels in 16-bit lanes, sixteen per step.
int convertSixteenBit(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out);

// 24-bit pixels from a row of `size` bytes, eight per step: 24 bytes in, 32 out.
int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out);

}  // namespace ui::bitmap::avx2
