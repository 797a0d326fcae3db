#pragma once

#include <cstdint>
#include <vector>

#include "IndexedPicture.h"
#include "Palette.h"

namespace art {

// A Windows icon file holding one image per picture, in the order given; pixels of
// colour `transparent` are see-through. A 256 px picture is stored as PNG, as Windows
// has read that size since Vista and a bitmap of it would be dozens of times larger;
// the others as 8-bit bitmaps with a mask, which every version of Windows reads.
std::vector<std::uint8_t> encodeIco(const std::vector<IndexedPicture>& pictures,
                                    const std::vector<Colour>& colours, std::uint8_t transparent);

}  // namespace art
