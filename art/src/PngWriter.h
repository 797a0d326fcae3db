#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Palette.h"

namespace art {

// An indexed-colour PNG; pixels of colour `transparent` are fully see-through.
std::vector<std::uint8_t> encodePng(const Canvas& picture, const std::vector<Colour>& colours,
                                    std::uint8_t transparent);

}  // namespace art
