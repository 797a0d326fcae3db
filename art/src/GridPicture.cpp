/*
 * Enlarges a text grid into an indexed picture; at scale 3, cell (2, 1) fills x 6 to 8 and y 3 to
 * 5.
 */
#include "GridPicture.h"

namespace art {

IndexedPicture renderGrid(const Grid& grid, const Palette& palette, int scale) {
    IndexedPicture out(grid.width * scale, grid.height * scale, 0);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            out.fillRect(x * scale, y * scale, scale, scale, palette.indexOfSymbol(grid.at(x, y)));
        }
    }
    return out;
}

}  // namespace art
