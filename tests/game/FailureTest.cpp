/*
 * Makes one stage operation fail and checks what the game did before it, which scene it is left in
 * and what later clicks do. A case's reach function plays a working game up to the step, the test
 * then arms the failing line on the stage, and act calls the entry point that meets it.
 * RecordingStage throws before it logs the failing line, so the log holds just the operations that
 * succeeded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordingStage.h"

namespace {

using Log = std::vector<std::string>;

// One failing operation: how to reach it, what must have run before it, and where the
// game stands afterwards.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(GameFixture&)>
        reach;                              // brings the game right before the failing entry point
    std::function<void(GameFixture&)> act;  // the entry point that meets the failure
    // Compared with the stage's whole line; a text that no operation produces would throw nothing
    // and fail the test.
    const char* failing;
    Log doneBefore;
    game::Scene sceneAfter;
};

void toTitleClick(GameFixture&) {}
void toReady(GameFixture& f) {
    f.clicks(1);
}
void toResult(GameFixture& f) {
    f.mashAndThrow(1);
    f.flyToLanding();
}
void toTenthTick(GameFixture& f) {
    f.clicks(2);
    f.countdownTicks(9);
}
void toLanding(GameFixture& f) {
    f.mashAndThrow(0);  // the very first flight tick lands
}
void click(GameFixture& f) {
    f.clicks(1);
}
void tick(GameFixture& f) {
    f.countdownTicks(1);
}
void flightTick(GameFixture& f) {
    f.game.flightTicked();
}

// The scenes show when the game moves on. Loading the field, starting the countdown and resetting
// change the scene after their stage operations, so a failure leaves the old scene and a click can
// try again. The tenth tick is already at throwing when the pose is loaded, and a landing stays
// there until its pose has loaded.
const FailureCase cases[] = {
    {"PlayFieldMissing", toTitleClick, click, "load background cg/h.bmp", {}, game::title},
    {"WaitingThrowerMissing",
     toTitleClick,
     click,
     "load thrower cg/a1.bmp",
     {"load background cg/h.bmp"},
     game::title},
    {"ProjectileMissing",
     toTitleClick,
     click,
     "load projectile cg/b.bmp",
     {"load background cg/h.bmp", "load thrower cg/a1.bmp"},
     game::title},
    {"CountdownTimerRefused",
     toReady,
     click,
     "countdown on",
     {"message レンタ゛セヨ！"},
     game::ready},
    {"ResetThrowerMissing", toResult, click, "load thrower cg/a1.bmp", {}, game::result},
    {"ResetProjectileMissing",
     toResult,
     click,
     "load projectile cg/b.bmp",
     {"load thrower cg/a1.bmp"},
     game::result},
    {"ThrowingPoseMissing",
     toTenthTick,
     tick,
     "load thrower cg/a2.bmp",
     {"countdown off", "message ホ゛クモオトナタ゛ソ゛ー"},
     game::throwing},
    {"FlightTimerRefused",
     toTenthTick,
     tick,
     "flight on",
     {"countdown off", "message ホ゛クモオトナタ゛ソ゛ー", "load thrower cg/a2.bmp"},
     game::throwing},
    {"LandedPoseMissing",
     toLanding,
     flightTick,
     "load thrower cg/a3.bmp",
     {"flight off"},
     game::throwing},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Failure : public testing::TestWithParam<FailureCase> {};

TEST_P(Failure, StopsAtTheFailingStepAndKeepsWhatWasDone) {
    const auto& c = GetParam();
    GameFixture f;
    c.reach(f);
    f.stage.take();
    // Armed after reach, because the way there may need the same operation: the reset cases load
    // cg/a1.bmp at the title first.
    f.stage.failing = c.failing;
    EXPECT_ANY_THROW(c.act(f));
    EXPECT_EQ(f.stage.take(), c.doneBefore);
    EXPECT_EQ(f.state().scene, c.sceneAfter);
}

INSTANTIATE_TEST_SUITE_P(EachStep, Failure, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Failure, TitleBranchRepeatsWholeUntilItSucceeds) {
    GameFixture f;
    f.stage.failing = "load projectile cg/b.bmp";
    EXPECT_ANY_THROW(f.clicks(1));
    EXPECT_ANY_THROW(f.clicks(1));
    f.stage.take();
    f.stage.failing.reset();
    f.clicks(1);
    // The branch starts again from the background, although the first two loads had succeeded both
    // times.
    EXPECT_EQ(f.stage.take(), (Log{"load background cg/h.bmp", "load thrower cg/a1.bmp",
                                   "load projectile cg/b.bmp"}));
    EXPECT_EQ(f.state().scene, game::ready);
}

TEST(Failure, ResetIsRetriedByTheNextClick) {
    GameFixture f;
    toResult(f);
    f.stage.failing = "load projectile cg/b.bmp";
    EXPECT_ANY_THROW(f.clicks(1));
    EXPECT_EQ(f.state().clicks, 1);  // the rest of the reset did not happen
    f.stage.failing.reset();
    f.clicks(1);
    EXPECT_EQ(f.state().scene, game::ready);
    EXPECT_EQ(f.state().clicks, 0);
}

// A throw that failed to start leaves the attempt stuck in the air: clicks are ignored and
// nothing ticks it on.
TEST(Failure, ThrowThatCannotStartIsADeadEnd) {
    // Both operations come after the countdown is switched off, so when either fails neither timer
    // is running.
    for (const char* failing : {"load thrower cg/a2.bmp", "flight on"}) {
        GameFixture f;
        toTenthTick(f);
        f.stage.failing = failing;
        EXPECT_ANY_THROW(f.countdownTicks(1));
        f.stage.failing.reset();
        f.stage.take();
        f.clicks(5);
        EXPECT_EQ(f.state().scene, game::throwing) << failing;
        EXPECT_TRUE(f.stage.take().empty()) << failing;
    }
}

TEST(Failure, FailedThrowingPoseLeavesRiseAndDistanceUntouched) {
    GameFixture f;
    f.mashAndThrow(3);
    f.flyToLanding();
    f.clicks(2);
    f.clicks(1);  // one counted click this time
    f.countdownTicks(9);
    f.stage.failing = "load thrower cg/a2.bmp";
    EXPECT_ANY_THROW(f.countdownTicks(1));
    // Still 2 * 3 and 4 * 3 from the first throw; the one click counted since would have given 2
    // and 4.
    EXPECT_EQ(f.state().rise, 6);
    EXPECT_EQ(f.state().distance, 12);
}

}  // namespace
