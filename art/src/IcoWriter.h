#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Palette.h"

namespace art {

// A Windows icon file holding one 8-bit image per picture, in the order given; pixels
// of colour `transparent` are masked out.
std::vector<std::uint8_t> encodeIco(const std::vector<Canvas>& pictures,
                                    const std::vector<Colour>& colours, std::uint8_t transparent);

}  // namespace art
