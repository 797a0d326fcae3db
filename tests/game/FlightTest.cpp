/*
 * Flies the projectile tick by tick and checks its path, its tick count and its landing. For n
 * counted clicks the rise is 2n and the distance 4n; the projectile climbs, crosses to the left
 * and comes down in steps of three pixels, one step a tick, and a last tick lands it. A leg ends
 * with the step that reaches or passes its length, hence the rounding up in the expected values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingStage.h"

namespace {

// For 2 clicks the rise of 4 takes 2 steps and the distance of 8 takes 3: 2 * 2 + 3 + 1 = 8 ticks,
// highest 272 - 6 = 266, leftmost 474 - 9 = 465.
struct FlightCase {
    int clicks;
    int ticks;     // 2*ceil(2n/3) + ceil(4n/3) + 1
    int highest;   // 272 - 3*ceil(2n/3)
    int leftmost;  // 474 - 3*ceil(4n/3)
};

void PrintTo(const FlightCase& c, std::ostream* out) {
    *out << c.clicks << " clicks";
}

class Flight : public testing::TestWithParam<FlightCase> {};

TEST_P(Flight, RisesCrossesAndLandsOnTheBaseLine) {
    const auto c = GetParam();
    GameFixture f;
    f.mashAndThrow(c.clicks);
    EXPECT_EQ(f.state().rise, 2 * c.clicks);
    EXPECT_EQ(f.state().distance, 4 * c.clicks);
    f.stage.take();

    int highest = f.stage.top;
    int leftmost = f.stage.left;
    int ticks = 0;
    while (f.state().scene == game::throwing) {
        f.game.flightTicked();
        ++ticks;
        highest = std::min(highest, f.stage.top);
        leftmost = std::min(leftmost, f.stage.left);
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(highest, c.highest);
    EXPECT_EQ(leftmost, c.leftmost);
    EXPECT_EQ(f.stage.top, 272);
    EXPECT_EQ(f.state().leg, game::descent);

    const auto log = f.stage.take();
    ASSERT_GE(log.size(), 3u);
    // Without clicks these three lines are the whole log, which the size check above allows.
    const std::vector<std::string> ending(log.end() - 3, log.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"flight off", "load thrower cg/a3.bmp",
                                                "message タダイマノキロク　" +
                                                    std::to_string(4 * c.clicks) + "　メートル"}));
}

// Nothing stops the flight at the frame's edges: 119 clicks are the first to take left below zero,
// and 136 the first to take top below zero, after 135 peak at 2.
INSTANTIATE_TEST_SUITE_P(ClickCounts, Flight,
                         testing::Values(FlightCase{0, 1, 272, 474}, FlightCase{1, 5, 269, 468},
                                         FlightCase{2, 8, 266, 465}, FlightCase{3, 9, 266, 462},
                                         FlightCase{50, 136, 170, 273},
                                         FlightCase{119, 320, 32, -3}, FlightCase{135, 361, 2, -66},
                                         FlightCase{136, 365, -1, -72},
                                         FlightCase{184, 493, -97, -264}),
                         [](const auto& info) {
                             return std::to_string(info.param.clicks) + "Clicks";
                         });

TEST(Flight, OneClickStepByStep) {
    GameFixture f;
    f.mashAndThrow(1);
    f.stage.take();
    const std::vector<std::vector<std::string>> perTick = {
        {"top 269"},
        {"left 471"},
        {"left 468"},
        {"top 272"},
        {"flight off", "load thrower cg/a3.bmp", "message タダイマノキロク　4　メートル"},
    };
    for (const auto& expected : perTick) {
        f.game.flightTicked();
        EXPECT_EQ(f.stage.take(), expected);
    }
    EXPECT_EQ(f.state().scene, game::result);
}

TEST(Flight, ProjectileStaysWhereItLandedUntilTheReset) {
    GameFixture f;
    f.mashAndThrow(2);
    f.flyToLanding();
    EXPECT_EQ(f.stage.left, 465);
    f.stage.take();
    f.clicks(1);
    EXPECT_EQ(f.stage.left, 474);
    EXPECT_EQ(f.stage.top, 272);
}

}  // namespace
