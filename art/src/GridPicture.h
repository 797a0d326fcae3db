#pragma once

#include "Canvas.h"
#include "Palette.h"
#include "PixelGrid.h"

namespace art {

// Each grid cell becomes a scale × scale block of its symbol's colour.
Canvas renderGrid(const Grid& grid, const Palette& palette, int scale);

}  // namespace art
