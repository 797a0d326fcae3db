#pragma once

#include "IndexedPicture.h"
#include "Palette.h"
#include "PixelGrid.h"

namespace art {

// Each grid cell becomes a scale × scale block of its symbol's colour.
IndexedPicture renderGrid(const Grid& grid, const Palette& palette, int scale);

}  // namespace art
