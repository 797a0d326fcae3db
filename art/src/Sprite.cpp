/*
 * Checks a sprite grid's size and key corner before rendering it, so a bad source ends in an
 * exception rather than a picture.
 */
#include "Sprite.h"

#include <stdexcept>

#include "GridPicture.h"

namespace art {

IndexedPicture drawSprite(const Grid& grid, const Palette& spriteColours) {
    if (grid.width * spriteScale != spriteWidth || grid.height * spriteScale != spriteHeight) {
        throw std::runtime_error("sprite grid is not 32 × 48");
    }
    // The size check above guarantees that this row exists.
    if (grid.at(0, grid.height - 1) != spriteKeySymbol) {
        throw std::runtime_error("sprite's bottom-left cell is not the key colour");
    }
    return renderGrid(grid, spriteColours, spriteScale);
}

}  // namespace art
