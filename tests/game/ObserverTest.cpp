/*
 * Checks what an AttemptObserver hears from the game, and in what order, during the countdown and
 * at the landing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingStage.h"

namespace {

struct Notes : game::AttemptObserver {
    std::vector<std::string> seen;
    void clickCounted(int second) override { seen.push_back("click " + std::to_string(second)); }
    void recordShown(int metres) override { seen.push_back("record " + std::to_string(metres)); }
};

}  // namespace

TEST(Observer, HearsEachCountedClickWithItsSecondAndTheRecord) {
    GameFixture f;
    Notes notes;
    f.game.watch(notes);
    f.clicks(3);  // the field, the countdown, then one counted click
    f.countdownTicks(3);
    f.clicks(2);
    f.countdownTicks(6);
    f.clicks(1);
    f.countdownTicks(1);
    f.clicks(2);  // in the air: not counted
    f.flyToLanding();
    // The second is the number of countdown ticks so far: 0, then 3 twice, then 3 + 6 = 9. Four
    // counted clicks make the record 4 * 4 = 16.
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"click 0", "click 3", "click 3", "click 9",
                                                    "record 16"}));
}

TEST(Observer, HearsNoRecordWhenTheLandingFailsBeforeShowingIt) {
    GameFixture f;
    Notes notes;
    f.game.watch(notes);
    f.mashAndThrow(1);
    f.stage.failing = "load thrower cg/a3.bmp";
    // The pose is loaded before the record is announced, so the throw here leaves just the click.
    EXPECT_THROW(f.flyToLanding(), std::runtime_error);
    EXPECT_EQ(notes.seen, std::vector<std::string>{"click 0"});
}
