/*
 * Checks the parsers for palettes and grids on short texts, and then the committed art itself. The
 * parser tests feed in malformed sources that must throw, beside valid ones whose lookups are
 * compared. The tests on committed art load the real folder through loadSources and render from
 * it, so an edit to a drawing can fail them without any change to code. They guard what the game
 * and app launchers expect of the pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ArtSources.h"
#include "Palette.h"
#include "Pictures.h"
#include "PixelGrid.h"
#include "Sprite.h"

namespace art {
namespace {

// The name doubles as the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadSource {
    const char* name;
    const char* text;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const BadSource& c, std::ostream* out) {
    *out << c.name;
}

class BadPalette : public testing::TestWithParam<BadSource> {};

// Each text breaks one rule of the format, so a case that stops throwing points at the check that
// was lost.
TEST_P(BadPalette, IsRejected) {
    EXPECT_THROW(Palette::parse(GetParam().text), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Palettes, BadPalette,
                         testing::Values(BadSource{"ChannelOver255", "a 1 2 256 x\n"},
                                         BadSource{"MissingName", "a 1 2 3\n"},
                                         BadSource{"LongSymbol", "ab 1 2 3 x\n"},
                                         BadSource{"SameColourTwice", "a 1 2 3 x\nb 1 2 3 y\n"},
                                         BadSource{"SameSymbolTwice", "a 1 2 3 x\na 1 2 4 y\n"},
                                         BadSource{"AliasToNothing", "a 1 2 3 x\n= b c\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An alias adds no colour: the size stays 2, and 's' gives the index of 'w', which is 1. The text
// also mixes line ends and opens with a comment, neither of which may disturb the numbering.
TEST(Palette, AliasesFoldOneSymbolOntoAnother) {
    const Palette p = Palette::parse("; comment\nk 0 0 0 ink\r\nw 9 9 9 paper\n= s w\n");
    EXPECT_EQ(p.size(), 2u);
    EXPECT_EQ(p.indexOfSymbol('s'), 1);
    EXPECT_EQ(p.index("ink"), 0);
    EXPECT_THROW(p.indexOfSymbol('x'), std::runtime_error);
}

TEST(PixelGrid, RejectsRaggedRowsAndMixedSizes) {
    EXPECT_THROW(parseGrid("..\n...\n"), std::runtime_error);
    // Each grid is even in itself; it is the widths 2 and 3 within one set that clash.
    EXPECT_THROW(parseGridSet("= a\n##\n= b\n###\n"), std::runtime_error);
    // Rows before any "=" heading belong to no grid.
    EXPECT_THROW(parseGridSet("##\n"), std::runtime_error);
    const auto set = parseGridSet("= ア\n#.\n.#\n= イ\n##\n..\n");
    ASSERT_EQ(set.size(), 2u);
    // Column 1 of row 0 is '#', while column 0 of row 1 is '.', so swapped coordinates would show.
    EXPECT_EQ(set.at("イ").at(1, 0), '#');
}

// The game keys transparency on the bottom-left pixel and stands every sprite on
// the bottom edge of its box.
TEST(CommittedSources, SpritesAreKeyedAndStandOnTheirBoxBottom) {
    const ArtSources s = loadSources(ART_SOURCES_DIR);
    const std::uint8_t key = s.spriteColours.indexOfSymbol(spriteKeySymbol);
    for (const Grid* g : {&s.throwerWaiting, &s.throwerThrowing, &s.throwerCheering, &s.ball}) {
        const IndexedPicture sprite = drawSprite(*g, s.spriteColours);
        EXPECT_EQ(sprite.at(0, spriteHeight - 1), key);
        bool standing = false;
        for (int x = 0; x < spriteWidth; ++x) {
            // One pixel of another colour in the last row is enough to count as standing.
            standing = standing || sprite.at(x, spriteHeight - 1) != key;
        }
        EXPECT_TRUE(standing);
    }
    EXPECT_EQ(s.titleColours.size(), 9u);
}

// A launcher may cut the icon to any shape that keeps the central circle 80 % across:
// outside it there must be only sky and grass, and nowhere a see-through pixel.
TEST(CommittedSources, MaskableIconKeepsTheFigureInsideTheSafeCircle) {
    const ArtSources s = loadSources(ART_SOURCES_DIR);
    const Palette& p = s.iconColours;
    const int size = 512;
    const IndexedPicture icon = drawMaskableIcon(s, size);
    const std::vector<std::uint8_t> background{p.index("sky"), p.index("grass"),
                                               p.index("grass-dark")};
    int outlineInside = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t c = icon.at(x, y);
            ASSERT_NE(c, p.indexOfSymbol('.')) << x << ", " << y;
            // Twice the distance from the picture's middle to the pixel's centre, which keeps the
            // halves in whole numbers.
            const long long dx = 2 * x + 1 - size;
            const long long dy = 2 * y + 1 - size;
            // The radius is 0.4 of the size, so doubled and squared it is 16/25 of the size
            // squared. In row 256, column 460 is still inside (4182050 against 4194304) and column
            // 461 is outside (4223050).
            if (25 * (dx * dx + dy * dy) > 16LL * size * size) {
                ASSERT_NE(std::find(background.begin(), background.end(), c), background.end())
                    << "figure outside the safe circle at " << x << ", " << y;
            } else if (c == p.index("outline")) {
                ++outlineInside;
            }
        }
    }
    // Without this, an icon of bare background would pass.
    EXPECT_GT(outlineInside, 0);
}

TEST(Sprite, RefusesAGridWhoseCornerIsNotTheKey) {
    const Palette p = Palette::parse(". 255 0 255 key\nk 0 0 0 ink\n");
    // The size is right on purpose: a wrong one throws the same exception type and would hide a
    // missing corner check.
    Grid g{32, 48, std::vector<char>(32 * 48, '.')};
    // Cells are stored row by row, so 47 * 32 is the first cell of the last row.
    g.cells[47 * 32] = 'k';
    EXPECT_THROW(drawSprite(g, p), std::runtime_error);
}

}  // namespace
}  // namespace art
