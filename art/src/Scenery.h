#pragma once

#include <cstdint>
#include <vector>

#include "IndexedPicture.h"

namespace art {

// The landscape that the title and the play field share, so both show one world.
// Colours are palette indices; the title passes few, the field many.

// Horizontal bands, top to bottom, with a checkered seam between neighbours.
void paintSky(IndexedPicture& picture, const std::vector<std::uint8_t>& bands, int top, int bottom);

// A flat-bottomed cumulus `width` wide whose base line is at `baseY`.
void paintCloud(IndexedPicture& picture, int x, int baseY, int width, std::uint8_t body,
                std::uint8_t shade);

// Two ranges of rounded hills standing on the horizon.
void paintHills(IndexedPicture& picture, int horizon, std::uint8_t far, std::uint8_t near);

// Mown stripes that widen towards the viewer.
void paintMeadow(IndexedPicture& picture, int top, std::uint8_t grass, std::uint8_t stripe);

// Small two-pixel flowers scattered over a rectangle, the same ones every time.
void scatterFlowers(IndexedPicture& picture, int x, int y, int w, int h, int count,
                    const std::vector<std::uint8_t>& colours, std::uint32_t seed);

}  // namespace art
