#pragma once

// Pixel loops with WebAssembly's 128-bit vectors, for the browser build. Each decodes as
// many of the first `count` pixels as whole steps cover and returns how many that was:
// every byte it reads or writes belongs to those pixels.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/bitmap/ChannelMasks.h"
#include "ui/bitmap/PixelLayout.h"

namespace ui::bitmap::wasm {

// 8-bit indices, four per step: each colour loaded straight into its lane.
int lookUpBytes(const Palette& palette, const std::uint8_t* indices, int count,
                std::uint32_t* out);

// 4-bit indices, two pixels per byte, the left one in the high half, sixteen pixels per
// step: each channel's byte is looked up by a byte swizzle in the first sixteen bytes of
// that channel's row (blue, green, red).
int lookUpNibbles(const std::array<std::array<std::uint8_t, 256>, 3>& channels,
                  const std::uint8_t* packed, int count, std::uint32_t* out);

// 16-bit pixels in 16-bit lanes, eight per step, for the masks 16-bit bitmaps have: 5-6-5
// and 5-5-5. (Others take the general loop.)
int convertSixteenBit(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out);

// 24-bit pixels from a row of `size` bytes, four per step: sixteen bytes read, twelve used.
int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count,
                        std::uint32_t* out);

}  // namespace ui::bitmap::wasm
