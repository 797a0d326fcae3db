/*
 * Plays the game through its entry points (background clicks, countdown ticks, flight ticks) and
 * checks the scene, the counters and the order of operations it asks of its stage. A GameFixture
 * joins a real game to a RecordingStage, whose take() hands over the lines logged so far and
 * empties the log, so a later check sees just what came after. The fixture's random source is
 * scripted: it answers nextCry and notes the bound it was asked for in randomBounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "RecordingStage.h"
#include "game/Texts.h"

using game::Scene;
using Log = std::vector<std::string>;

TEST(Attempt, SceneCycleRunsThroughTwoAttempts) {
    GameFixture f;
    struct Step {
        const char* what;
        std::function<void()> act;
        Scene scene;
        std::optional<Log> log;  // none: not checked here
    };
    // One fixture runs through the steps in order, so a step depends on those before it: the nine
    // ticks and the single one after them make up the countdown's ten.
    const Step steps[] = {
        {"title click loads the field", [&] { f.clicks(1); }, game::ready,
         Log{"load background cg/h.bmp", "load thrower cg/a1.bmp", "load projectile cg/b.bmp"}},
        {"ready click starts the countdown", [&] { f.clicks(1); }, game::mashing,
         Log{"message レンタ゛セヨ！", "countdown on"}},
        {"counted clicks widen the bar", [&] { f.clicks(2); }, game::mashing,
         Log{"bar 4", "bar 8"}},
        {"nine ticks keep mashing", [&] { f.countdownTicks(9); }, game::mashing, Log{}},
        {"tenth tick throws", [&] { f.countdownTicks(1); }, game::throwing,
         Log{"countdown off", "message ホ゛クモオトナタ゛ソ゛ー", "load thrower cg/a2.bmp",
             "flight on"}},
        {"a click in the air is ignored", [&] { f.clicks(3); }, game::throwing, Log{}},
        {"the flight lands", [&] { f.flyToLanding(); }, game::result, std::nullopt},
        {"reset click", [&] { f.clicks(1); }, game::ready,
         Log{"load thrower cg/a1.bmp", "load projectile cg/b.bmp", "left 474", "top 272", "bar 0",
             "message  "}},
        {"next attempt starts", [&] { f.clicks(1); }, game::mashing,
         Log{"message レンタ゛セヨ！", "countdown on"}},
    };
    for (const auto& step : steps) {
        step.act();
        // Taken even when the step checks no log, or the flight's lines would turn up in the reset
        // step's.
        const auto log = f.stage.take();
        EXPECT_EQ(f.state().scene, step.scene) << step.what;
        if (step.log) {
            EXPECT_EQ(log, *step.log) << step.what;
        }
    }
}

TEST(Attempt, FirstTwoClicksDoNotCount) {
    GameFixture f;
    f.clicks(2);
    EXPECT_EQ(f.state().scene, game::mashing);
    EXPECT_EQ(f.state().clicks, 0);
}

TEST(Attempt, BarIsFourPixelsPerClickWithoutUpperLimit) {
    GameFixture f;
    f.clicks(2);
    f.stage.take();
    f.clicks(200);
    const auto log = f.stage.take();
    ASSERT_EQ(log.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        // Click 1 gives 4 and click 200 gives 800; the two clicks that led here add nothing.
        EXPECT_EQ(log[i], "bar " + std::to_string(4 * (i + 1)));
    }
    EXPECT_EQ(f.state().clicks, 200);
}

TEST(Attempt, ClicksDuringTheThrowAreNotQueued) {
    GameFixture f;
    f.mashAndThrow(5);
    const auto before = f.state();
    f.clicks(10);
    EXPECT_EQ(f.state().clicks, before.clicks);
    EXPECT_EQ(f.state().scene, game::throwing);
    f.flyToLanding();
    f.stage.take();
    // Only the reset happens after the landing; nothing left over from the air.
    f.clicks(1);
    EXPECT_EQ(f.state().scene, game::ready);
    EXPECT_EQ(f.state().clicks, 0);
}

TEST(Attempt, TenthTickEndsThePowerPhaseExactlyOnce) {
    GameFixture f;
    f.clicks(2);
    f.countdownTicks(9);
    // No cry is drawn in the first nine ticks; the tenth asks once, with the bound 4 for the four
    // cries.
    EXPECT_TRUE(f.randomBounds.empty());
    f.countdownTicks(1);
    EXPECT_EQ(f.state().ticks, 10);
    EXPECT_EQ(f.randomBounds, std::vector<std::int32_t>{4});
}

TEST(Attempt, NoClicksThrowsWithZeroPower) {
    GameFixture f;
    f.mashAndThrow(0);
    EXPECT_EQ(f.state().clicks, 0);
    EXPECT_EQ(f.state().rise, 0);
    EXPECT_EQ(f.state().distance, 0);
    // Nothing was taken, so the log goes back to the title click; rfind at position 0 tests
    // whether a line starts with the bar's prefix.
    for (const auto& line : f.stage.log) {
        EXPECT_NE(line.rfind("bar ", 0), 0u) << line;
    }
}

TEST(Attempt, ResetStartsTheNextCountdownFromZero) {
    GameFixture f;
    f.mashAndThrow(3);
    f.flyToLanding();
    // A copy: state() returns a reference, which would follow the reset.
    const auto record = f.state();
    f.clicks(1);
    EXPECT_EQ(f.state().ticks, 0);
    EXPECT_EQ(f.state().leg, game::ascent);
    // The reset leaves rise and distance for the next throw to set.
    EXPECT_EQ(f.state().rise, record.rise);
    EXPECT_EQ(f.state().distance, record.distance);
    f.clicks(1);
    f.countdownTicks(9);
    EXPECT_EQ(f.state().scene, game::mashing);
    f.countdownTicks(1);
    EXPECT_EQ(f.state().scene, game::throwing);
}

TEST(Attempt, BattleCryIsDrawnOncePerAttemptAndEachCanBeShown) {
    GameFixture f;
    for (int cry = 0; cry < 4; ++cry) {
        f.nextCry = cry;
        // The first round needs two clicks to reach the countdown from the title, later rounds
        // one, as the click below has already reset the game to ready.
        f.mashAndThrow(1);
        const auto log = f.stage.take();
        const auto shown = std::find(log.begin(), log.end(),
                                     "message " + std::string(game::texts::battleCries[cry]));
        EXPECT_NE(shown, log.end()) << cry;
        f.flyToLanding();
        f.clicks(1);
    }
    EXPECT_EQ(f.randomBounds, (std::vector<std::int32_t>{4, 4, 4, 4}));
}
