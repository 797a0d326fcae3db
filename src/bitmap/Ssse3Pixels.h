#pragma once

// Pixel loops with SSSE3's byte shuffles, for processors without 256-bit registers. Only for
// code that has checked processor().ssse3(). Each decodes as many of the first `count` pixels
// as whole steps cover and returns how many that was: every byte it reads or writes belongs
// to those pixels.
#include <cstddef>
#include <cstdint>

namespace ui::bitmap::ssse3 {

// 24-bit pixels from a row of `size` bytes, four per shuffle: twelve bytes in, sixteen out.
int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out);

}  // namespace ui::bitmap::ssse3
