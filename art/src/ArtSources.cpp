/*
 * Reads the hand-drawn text sources from one directory and parses each into palettes, glyph sets
 * and grids, stopping with an exception at the first file that cannot be opened.
 */
#include "ArtSources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ArtSources loadSources(const std::filesystem::path& dir) {
    auto text = [&](const char* name) { return readText(dir / name); };
    // The initialisers are matched to the struct's members by position, so both orders must change
    // together: swapping two palettes would still compile.
    return ArtSources{
        Palette::parse(text("title.pal")),       Palette::parse(text("field.pal")),
        Palette::parse(text("sprites.pal")),     Palette::parse(text("icon.pal")),
        parseGridSet(text("kana.txt")),          parseGridSet(text("small-font.txt")),
        parseGrid(text("thrower-waiting.txt")),  parseGrid(text("thrower-throwing.txt")),
        parseGrid(text("thrower-cheering.txt")), parseGrid(text("ball.txt")),
        parseGrid(text("icon-ball.txt")),
    };
}

}  // namespace art
