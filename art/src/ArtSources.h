#pragma once

#include <filesystem>

#include "Lettering.h"
#include "Palette.h"
#include "PixelGrid.h"

namespace art {

// Everything drawn by hand, read from the text files in art/sources/.
struct ArtSources {
    Palette titleColours;
    Palette fieldColours;
    Palette spriteColours;
    Palette iconColours;
    GlyphSet kana;       // large katakana for titles and captions
    GlyphSet smallFont;  // digits and a few capitals for signs and the maker's mark
    Grid throwerWaiting;
    Grid throwerThrowing;
    Grid throwerCheering;
    Grid ball;
    Grid iconBall;  // the ball at a size between the sprite's and twice it
};

ArtSources loadSources(const std::filesystem::path& dir);

}  // namespace art
