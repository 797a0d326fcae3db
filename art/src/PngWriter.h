#pragma once

#include <cstdint>
#include <vector>

#include "IndexedPicture.h"
#include "Palette.h"

namespace art {

// An indexed-colour PNG; pixels of colour `transparent` are fully see-through.
std::vector<std::uint8_t> encodePng(const IndexedPicture& picture,
                                    const std::vector<Colour>& colours, std::uint8_t transparent);

// The same picture with each pixel's red, green, blue and alpha spelled out, the one
// kind of PNG that Windows reads inside an icon file.
std::vector<std::uint8_t> encodeRgbaPng(const IndexedPicture& picture,
                                        const std::vector<Colour>& colours,
                                        std::uint8_t transparent);

}  // namespace art
