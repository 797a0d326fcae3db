#pragma once

// What the pixel loops hand to the processor's own vector instructions. The build picks one
// implementation for the processor it builds for: x86 (each path at the widest level the
// running processor has), WebAssembly SIMD, or none, where every step below does nothing
// and the portable loops do all the work.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bitmap/ChannelMasks.h"
#include "bitmap/IndexedPixels.h"
#include "bitmap/PixelLayout.h"
#include "bitmap/SixteenBitPixels.h"
#include "seam/Picture.h"

namespace ui::bitmap::vectors {

// Each step decodes as many of the first `count` pixels as it has whole steps for and returns
// how many that was, from none to all; the caller's loop does the rest. Every byte a step
// reads or writes belongs to those pixels.

// 24-bit pixels from a row of `size` bytes.
int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out);

// 16-bit pixels through the converter's 16-bit arithmetic.
int convertSixteenBit(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out);

// Whether lookUpSixteenBit has a path here, which is only called if so: its tables are only
// worth filling then.
bool hasSixteenBitLookUp();

// 16-bit pixels looked up in each channel's table of converted values.
int lookUpSixteenBit(const std::array<SixteenBitPixels::Channel, 3>& channels,
                     const std::uint8_t* row, int count, std::uint32_t* out);

// Whether lookUpBytes and lookUpNibbles have a path here, each only called if so: a look-up
// spends no call where there is none.
bool hasByteLookUp();
bool hasNibbleLookUp();

// 8-bit indices, in the colour table or in its channels' rows.
int lookUpBytes(const Palette& palette, const IndexedPixels::ChannelRows& channels,
                const std::uint8_t* indices, int count, std::uint32_t* out);

// 4-bit indices, two pixels per byte, the left one in the high half.
int lookUpNibbles(const Palette& palette, const IndexedPixels::ChannelRows& channels,
                  const std::uint8_t* packed, int count, std::uint32_t* out);

// The plain rows (PlainRows.h) and the run-length codes (RleCodes.h), compiled for the
// widest registers the processor has, where the compiler's own vectorising of their loops
// takes more pixels at a time.
void decodePlainRows(const PixelLayout& layout, std::span<const std::uint8_t> data,
                     std::uint32_t zero, Picture& picture);
void decodeRleCodes(const PixelLayout& layout, const IndexedPixels& indexed,
                    std::span<const std::uint8_t> data, std::uint32_t zero, Picture& picture);

}  // namespace ui::bitmap::vectors
