#pragma once

#include <cstddef>

#include "bitmap/HeaderBytes.h"
#include "bitmap/InfoHeader.h"
#include "bitmap/PixelLayout.h"

namespace ui::bitmap {

// Reads the colour table that starts at `offset` into `palette` and returns the offset
// just past it. Only bitmaps of up to 8 bits per pixel have one that we use; the table may
// be shorter than the depth allows when the header's colour count says so, never longer.
// Throws StreamReadError if the file ends inside the table.
std::size_t readColourTable(const HeaderBytes& bytes, std::size_t offset, const InfoHeader& header,
                            Palette& palette);

// The size of the table a deeper bitmap may carry (its colour count says how long) for
// displays of few colours: passed over, never read, as the pixels do not index it. 0 up
// to 8 bits per pixel, whose table readColourTable reads.
std::uint64_t passedOverTableSize(const InfoHeader& header);

}  // namespace ui::bitmap
