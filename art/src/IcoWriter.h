#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Palette.h"

namespace art {

// A Windows icon file holding one 8-bit image; pixels of colour `transparent` are
// masked out.
std::vector<std::uint8_t> encodeIco(const Canvas& picture, const std::vector<Colour>& colours,
                                    std::uint8_t transparent);

}  // namespace art
