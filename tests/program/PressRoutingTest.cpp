#include <gtest/gtest.h>

#include <optional>

#include "Program.h"

namespace {

// The press point decides whom the click belongs to; the release only has to fall inside the 640
// by 480 client area, so 639,479 counts and a y of 480 does not.
struct PressCase {
    const char* name;
    ui::Point press;
    ui::Point release;
    bool secondOfDoubleClick;
    bool counts;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

// In the power phase with ten clicks counted: the bar covers x 0-39, y 8-23.
const PressCase cases[] = {
    {"Background", {100, 100}, {100, 100}, false, true},
    {"ReleasedOverTheThrower", {100, 100}, {560, 300}, false, true},
    {"ReleasedOverTheMessageLine", {100, 100}, {300, 420}, false, true},
    {"ReleasedAtTheClientEdge", {100, 100}, {639, 479}, false, true},
    {"InsideTheThrowersBox", {560, 300}, {560, 300}, false, false},
    {"ThrowersSeeThroughCorner", {599, 272}, {100, 100}, false, false},
    {"OnTheProjectile", {480, 300}, {480, 300}, false, false},
    {"OnTheBar", {20, 10}, {20, 10}, false, false},
    {"JustRightOfTheBar", {40, 10}, {40, 10}, false, true},
    {"OnTheMessageLine", {300, 420}, {300, 420}, false, false},
    {"BelowTheMessageLine", {300, 433}, {300, 433}, false, true},
    {"SecondPressOfADoubleClick", {100, 100}, {100, 100}, true, false},
    {"ReleasedLeftOfTheClientArea", {100, 100}, {-1, 100}, false, false},
    {"ReleasedBelowTheClientArea", {100, 100}, {100, 480}, false, false},
};

class PressRouting : public testing::TestWithParam<PressCase> {};

TEST_P(PressRouting, CountsOnlyPressesThatBelongToTheBackground) {
    const auto& c = GetParam();
    Program p;
    p.startCountdown();
    for (int i = 0; i < 10; ++i) {
        p.click();
    }
    p.backend.press(c.press, c.secondOfDoubleClick);
    p.backend.release(c.release);
    EXPECT_EQ(p.state().clicks, c.counts ? 11 : 10);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressRouting, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PressRouting, PressAfterADoubleClickCountsAgain) {
    Program p;
    p.startCountdown();
    p.click();
    // Neither this press nor its release is counted, so the total of 2 comes from the clicks
    // before and after.
    p.backend.press(Program::background, true);
    p.backend.release(Program::background);
    p.click();
    EXPECT_EQ(p.state().clicks, 2);
}

// Where the system says nothing of double-clicks, the layer tells them: the first press of
// the power phase, soon after the click that started the countdown and on its spot, is the
// second press of a double-click.
TEST(PressRouting, FirstPressOfThePowerPhaseMayBeADoubleClicksSecond) {
    Program p;
    // The spot is named in this test because click() without a point alternates between two spots
    // and would never make a double-click.
    p.click(Program::background);
    // A second's pause keeps the next click from pairing with this one.
    p.backend.advance(1000);
    p.click(Program::background);
    p.backend.advance(100);
    p.click(Program::background);
    EXPECT_EQ(p.state().clicks, 0);
    p.backend.advance(100);
    // Only 100 ms after the last click, yet counted: that one completed a double-click, so this
    // press starts afresh.
    p.click(Program::background);
    EXPECT_EQ(p.state().clicks, 1);
}

// The sprites' boxes take presses even while they are empty, so the title stays until a click
// lands on the background.
TEST(PressRouting, EmptySpriteBoxesCatchPressesFromTheStart) {
    Program p;
    p.click(Program::thrower);
    p.click({480, 300});
    EXPECT_EQ(p.state().scene, game::title);
    p.click();
    EXPECT_EQ(p.state().scene, game::ready);
}

}  // namespace

// Each finger's release goes with its own press, wherever the other finger is: the one
// that pressed on the thrower counts nothing released over the background, the one that
// pressed on the background counts released over the thrower; a release with no press of
// its pointer does nothing.
TEST(PressRouting, EachPointersReleaseGoesWithItsOwnPress) {
    Program p;
    p.startCountdown();
    p.backend.press(1, Program::thrower);
    p.backend.advance(100);
    p.backend.press(2, Program::background);
    p.backend.release(1, Program::background);
    EXPECT_EQ(p.state().clicks, 0);
    p.backend.release(2, Program::thrower);
    EXPECT_EQ(p.state().clicks, 1);
    p.backend.release(3, Program::background);
    EXPECT_EQ(p.state().clicks, 1);
}
