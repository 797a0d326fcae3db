#pragma once

#include "IndexedPicture.h"
#include "Palette.h"
#include "PixelGrid.h"

namespace art {

inline constexpr int spriteWidth = 64;
inline constexpr int spriteHeight = 96;
inline constexpr int spriteScale = 2;
inline constexpr char spriteKeySymbol = '.';

// A sprite for a 64 × 96 box. The game treats the bottom-left pixel's colour as
// see-through, so the grid must start its last row with the key symbol.
IndexedPicture drawSprite(const Grid& grid, const Palette& spriteColours);

}  // namespace art
