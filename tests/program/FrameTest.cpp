#include <gtest/gtest.h>

#include <optional>

#include "BitmapBuilder.h"
#include "Program.h"

namespace {

constexpr std::uint32_t rgb(std::uint32_t pixel) {
    return pixel & 0xFFFFFF;
}

TEST(Frame, SpritesAreSeeThroughWhereTheyHaveTheirBottomLeftColour) {
    Program p;
    auto thrower = Program::sprite(colours::thrower);
    thrower.pixels[10 * 64 + 10] = colours::key;  // a see-through hole inside the figure
    p.art.write("cg/a1.bmp", thrower);
    p.click();
    const auto& frame = p.backend.frame();
    EXPECT_EQ(rgb(frame.at(536 + 20, 272 + 20)), colours::thrower);
    EXPECT_EQ(rgb(frame.at(536 + 10, 272 + 10)), colours::field);
    EXPECT_EQ(rgb(frame.at(536 + 30, 272 + 95)), colours::field);
    // The projectile is drawn in front of the thrower where their boxes overlap.
    EXPECT_EQ(rgb(frame.at(536, 300)), colours::projectile);
}

struct SeeThroughCase {
    const char* name;
    bitmaptest::TestBitmap bitmap;
    // Top row first, as seen on screen; nullopt where the play field shows through.
    std::vector<std::optional<std::uint32_t>> shown;
};

void PrintTo(const SeeThroughCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t blue = 0x0000FF;
const auto through = std::nullopt;

// Each a 2×2 projectile drawn over the field; rows as the file stores them, bottom first.
const SeeThroughCase seeThroughCases[] = {
    {"TwoColourBitmapLetsWhiteThrough",
     [] {
         bitmaptest::TestBitmap b;
         b.bitsPerPixel = 1;
         b.palette = {black, 0xFFFFFF};
         b.pixels = {0b0100'0000, 0, 0, 0, 0b1000'0000, 0, 0, 0};
         return b;
     }(),
     {through, black, black, through}},
    {"CutShortFourBitsFillWithTheFirstColour",
     [] {
         bitmaptest::TestBitmap b;
         b.bitsPerPixel = 4;
         b.palette = {blue, colours::key};
         b.pixels = {0x11};
         return b;
     }(),
     {blue, blue, through, through}},
    {"CutShortEightBitsSeeThroughWhereTheFirstColourIsTheKey",
     [] {
         bitmaptest::TestBitmap b;
         b.palette = {colours::key, blue};
         b.pixels = {0, 1};
         return b;
     }(),
     {through, through, through, blue}},
};

class SeeThrough : public testing::TestWithParam<SeeThroughCase> {};

TEST_P(SeeThrough, SpriteShowsTheFieldWhereItHasItsSeeThroughColour) {
    const auto& c = GetParam();
    Program p;
    p.art.writeBytes("cg/b.bmp", c.bitmap.bytes());
    p.click();
    const auto& frame = p.backend.frame();
    for (int i = 0; i < 4; ++i) {
        const int x = 474 + i % 2;
        const int y = 272 + i / 2;
        EXPECT_EQ(rgb(frame.at(x, y)), c.shown[i].value_or(colours::field))
            << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, SeeThrough, testing::ValuesIn(seeThroughCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Frame, PictureIsCutOffAtItsBoxAndNotStretched) {
    Program p;
    auto big = solid(100, 120, colours::thrower);
    big.pixels[119 * 100] = colours::key;
    p.art.write("cg/a1.bmp", big);
    auto small = solid(10, 10, colours::projectile);
    small.pixels[9 * 10] = colours::key;
    p.art.write("cg/b.bmp", small);
    p.click();
    const auto& frame = p.backend.frame();
    EXPECT_EQ(rgb(frame.at(599, 367)), colours::thrower);
    EXPECT_EQ(rgb(frame.at(600, 300)), colours::field);
    EXPECT_EQ(rgb(frame.at(560, 368)), colours::field);
    EXPECT_EQ(rgb(frame.at(474 + 5, 272 + 5)), colours::projectile);
    EXPECT_EQ(rgb(frame.at(474 + 10, 272 + 5)), colours::field);
}

TEST(Frame, PowerBarIsExactlyFourPixelsPerClickWideAndSixteenHigh) {
    Program p;
    p.startCountdown();
    for (int i = 0; i < 5; ++i) {
        p.click();
    }
    const auto& frame = p.backend.frame();
    EXPECT_EQ(rgb(frame.at(0, 8)), 0xFFFFFFu);
    EXPECT_EQ(rgb(frame.at(19, 23)), 0xFFFFFFu);
    EXPECT_EQ(rgb(frame.at(20, 8)), colours::field);
    EXPECT_EQ(rgb(frame.at(10, 7)), colours::field);
    EXPECT_EQ(rgb(frame.at(10, 24)), colours::field);
}

TEST(Frame, MessageLineIsDrawnCentredInItsBoxInWhiteBold) {
    Program p;
    p.startCountdown();
    p.backend.textDraws.clear();
    p.backend.frame();
    ASSERT_EQ(p.backend.textDraws.size(), 1u);
    const auto& draw = p.backend.textDraws[0];
    EXPECT_EQ(draw.text, "レンタ゛セヨ！");
    EXPECT_EQ(draw.clip, (ui::Rect{112, 416, 408, 17}));
    // Seven characters an em wide, centred; the baseline 14 pixels down, where the em
    // square of a 16-pixel face has its foot.
    EXPECT_EQ(draw.baseline, (ui::Baseline{112 + (408 - 7 * 16) / 2.0, 416 + 14}));
    EXPECT_EQ(draw.font.pixelHeight, 16);
    EXPECT_TRUE(draw.font.bold);
    EXPECT_EQ(draw.font.colour, 0xFFFFFFu);
}

// A backend that draws text at its screen's resolution gets the line apart from the
// picture, placed as it would have been drawn, wherever the area it asked for meets it.
TEST(Frame, TextAskedForApartIsLeftOutOfThePictureAndHandedOverPlaced) {
    Program p;
    p.startCountdown();
    const ui::Rect client{0, 0, 640, 480};
    const ui::Rect box{112, 416, 408, 17};
    const ui::Baseline baseline{112 + (408 - 7 * 16) / 2.0, 416 + 14};
    const struct {
        const char* name;
        ui::Rect dirty;
        std::size_t lines;
    } cases[] = {
        {"the whole client area", client, 1},
        {"across the line's left end", {0, 420, 200, 60}, 1},
        {"away from the line", {0, 0, 640, 400}, 0},
    };
    for (const auto& c : cases) {
        p.backend.textDraws.clear();
        const ui::ComposedFrame frame = p.application.compose(c.dirty, ui::TextLines::apart);
        EXPECT_TRUE(p.backend.textDraws.empty()) << c.name;
        ASSERT_EQ(frame.textApart.size(), c.lines) << c.name;
        for (const ui::PlacedText& line : frame.textApart) {
            EXPECT_EQ(line.clip, box) << c.name;
            EXPECT_EQ(line.baseline, baseline) << c.name;
            EXPECT_EQ(line.text, "レンタ゛セヨ！") << c.name;
            EXPECT_EQ(line.font.pixelHeight, 16) << c.name;
        }
    }
    // Back in the picture, the line is drawn anew wherever the frame showed it apart.
    p.backend.textDraws.clear();
    const ui::ComposedFrame frame = p.application.compose({0, 0, 10, 10}, ui::TextLines::inPicture);
    EXPECT_TRUE(frame.textApart.empty());
    ASSERT_EQ(p.backend.textDraws.size(), 1u);
    EXPECT_EQ(p.backend.textDraws[0].clip, box);
}

TEST(Frame, ACountedClickRepaintsOnlyTheStripTheBarGrew) {
    Program p;
    p.startCountdown();
    p.backend.invalidated.clear();
    p.click();
    p.click();
    EXPECT_EQ(p.backend.invalidated, (std::vector<ui::Rect>{{0, 8, 4, 16}, {4, 8, 4, 16}}));
}

// Composes only what was invalidated since the last call, as a window system repaints,
// and expects the same frame as composing everything.
void expectInvalidatedAreasSuffice(Program& p, const char* after) {
    for (const ui::Rect& area : p.backend.invalidated) {
        p.application.compose(area, ui::TextLines::inPicture);
    }
    p.backend.invalidated.clear();
    const ui::Picture partial = p.application.compose({}, ui::TextLines::inPicture).picture;
    EXPECT_TRUE(partial.pixels == p.backend.frame().pixels) << "after " << after;
}

TEST(Frame, RepaintingOnlyTheInvalidatedAreasKeepsTheFrameWhole) {
    Program p;
    p.backend.frame();
    p.click();
    expectInvalidatedAreasSuffice(p, "the title click");
    p.click();
    expectInvalidatedAreasSuffice(p, "the start of the countdown");
    for (int i = 0; i < 3; ++i) {
        p.click();
        expectInvalidatedAreasSuffice(p, "a counted click");
    }
    p.backend.advance(10 * 1000);
    expectInvalidatedAreasSuffice(p, "the throw");
    while (p.state().scene != game::result) {
        p.backend.advance(20);
        expectInvalidatedAreasSuffice(p, "a flight step");
    }
    p.click();
    expectInvalidatedAreasSuffice(p, "the reset");
}

// A moving sprite repaints where its own pixels were and are, not its whole box: here a
// projectile of 8×6 pixels, low in its 64×96 box, through all three legs of the flight.
TEST(Frame, AFlightStepRepaintsOnlyWhereTheProjectilesOwnPixelsWereAndAre) {
    Program p;
    auto ball = solid(64, 96, colours::key);
    for (int y = 70; y < 76; ++y) {
        for (int x = 20; x < 28; ++x) {
            ball.pixels[y * 64 + x] = colours::projectile;
        }
    }
    p.art.write("cg/b.bmp", ball);
    p.startCountdown();
    p.mash(1);
    expectInvalidatedAreasSuffice(p, "the throw");
    const auto figureAt = [&] {
        const ui::Rect box = p.form->Image3->box();
        return ui::Rect{box.left + 20, box.top + 70, 8, 6};
    };
    int steps = 0;
    while (p.state().scene == game::throwing) {
        const ui::Rect before = figureAt();
        p.backend.advance(20);
        if (p.state().scene == game::throwing) {
            ASSERT_EQ(p.backend.invalidated, std::vector<ui::Rect>{before.united(figureAt())});
            ++steps;
        }
        expectInvalidatedAreasSuffice(p, "a flight step");
    }
    EXPECT_EQ(steps, 4);  // one click: one step up, two to the left, one down
}

// A picture that alone fills the window is shown as it is, without the form's own frame:
// the title, and the field while its sprites failed to load. Coming back to composing
// must bring in all that the frame missed meanwhile.
TEST(Frame, AWindowFillingPictureShownAsItIsLeavesNoStaleFrameBehind) {
    Program p;
    p.application.firstFrameShown();  // the frame prepared while the title shows
    p.art.remove("cg/a1.bmp");
    p.click();  // the field loads, the thrower fails: the field alone fills the window
    expectInvalidatedAreasSuffice(p, "the field shown alone");
    EXPECT_EQ(rgb(p.backend.frame().at(Program::thrower.x, Program::thrower.y)), colours::field);
    p.art.write("cg/a1.bmp", Program::sprite(colours::thrower));
    p.click();
    expectInvalidatedAreasSuffice(p, "the sprites loaded");
    EXPECT_EQ(rgb(p.backend.frame().at(Program::thrower.x, Program::thrower.y)), colours::thrower);
    EXPECT_EQ(rgb(p.backend.frame().at(0, 0)), colours::field);
}

TEST(Frame, TitlePictureShowsUntilTheFirstClick) {
    Program p;
    EXPECT_EQ(p.form->Image1->picture().width, 640);
    EXPECT_EQ(p.form->Image1->picture().height, 480);
    EXPECT_NE(rgb(p.backend.frame().at(0, 0)), colours::field);
    p.click();
    EXPECT_EQ(rgb(p.backend.frame().at(0, 0)), colours::field);
}

}  // namespace
