#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "IndexedPicture.h"
#include "PixelGrid.h"

namespace art {

// Glyphs are grids where '#' is ink; each is drawn `scale` times enlarged.
using GlyphSet = std::map<std::string, Grid>;

struct TextStyle {
    int scale = 1;
    int spacing = 0;  // pixels between glyph cells, after scaling
    std::uint8_t fill = 0;
    int outline = 0;  // pixels of outline around the ink
    std::uint8_t outlineColour = 0;
    int shadow = 0;  // pixels the outlined text's shadow falls down and right
    std::uint8_t shadowColour = 0;
};

int textWidth(const GlyphSet& glyphs, std::string_view text, const TextStyle& style);
void drawText(IndexedPicture& picture, const GlyphSet& glyphs, std::string_view text, int x, int y,
              const TextStyle& style);
void drawTextCentred(IndexedPicture& picture, const GlyphSet& glyphs, std::string_view text,
                     int centreX, int y, const TextStyle& style);

}  // namespace art
