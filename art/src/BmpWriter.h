#pragma once

#include <cstdint>
#include <vector>

#include "IndexedPicture.h"
#include "Palette.h"

namespace art {

// An uncompressed Windows bitmap whose colour table holds exactly `colours` and
// whose colour-count field says so.
std::vector<std::uint8_t> encodeBmp(const IndexedPicture& picture,
                                    const std::vector<Colour>& colours, int bitsPerPixel);

}  // namespace art
