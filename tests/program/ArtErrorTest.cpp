/*
 * Takes away art files or timers, or spoils a bitmap, under the headless program, then plays on to
 * the step that needs them and checks the error box and the state left behind. The failure is set
 * up after Program has started but before the step that meets it. A step that fails keeps what it
 * had done up to then, so the scene it leaves decides whether the next click tries the same thing
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Program.h"
#include "seam/Errors.h"

namespace {

// The reason brings its own full stop and another is added, so the text ends in "。.".
// make_preferred gives the relative path the platform's separators.
std::string cannotOpen(const Program& p, const std::string& relative, const std::string& reason) {
    return "ファイル\"" + ui::displayedPath((p.art.root() / relative).make_preferred()) +
           "\"は開けません。" + reason + ".";
}

const std::string noSuchFile = "指定されたファイルが見つかりません。";

struct MissingArtCase {
    const char* name;
    const char* missing;
    std::function<void(Program&)> reach;  // the step that loads the missing file
    game::Scene sceneAfter;
    // Null leaves the message unchecked, whereas an empty string demands an empty message line.
    const char* messageAfter;
};

void PrintTo(const MissingArtCase& c, std::ostream* out) {
    *out << c.name;
}

void titleClick(Program& p) {
    p.click();
}
void throwStart(Program& p) {
    p.startCountdown();
    p.mash(1);
}
void landing(Program& p) {
    throwStart(p);
    p.land();
}

const MissingArtCase cases[] = {
    {"PlayField", "cg/h.bmp", titleClick, game::title, ""},
    {"WaitingThrowerAtTitle", "cg/a1.bmp", titleClick, game::title, ""},
    {"ProjectileAtTitle", "cg/b.bmp", titleClick, game::title, ""},
    {"ThrowingPose", "cg/a2.bmp", throwStart, game::throwing, nullptr},
    {"LandedPose", "cg/a3.bmp", landing, game::throwing, nullptr},
};

class MissingArt : public testing::TestWithParam<MissingArtCase> {};

TEST_P(MissingArt, ShowsTheErrorBoxAndGoesOnFromWhereTheHandlerStopped) {
    const auto& c = GetParam();
    Program p;
    p.art.remove(c.missing);
    c.reach(p);
    // Stops the test on a wrong count, because the next line indexes the list.
    ASSERT_EQ(p.backend.boxesShown.size(), 1u);
    const auto& box = p.backend.boxesShown[0];
    EXPECT_EQ(box.icon, ui::MessageIcon::error);
    EXPECT_EQ(box.caption, "pokutara");
    EXPECT_EQ(box.text, cannotOpen(p, c.missing, noSuchFile));
    EXPECT_EQ(p.state().scene, c.sceneAfter);
    if (c.messageAfter) {
        EXPECT_EQ(p.message(), c.messageAfter);
    }
    // The program goes on: menus still answer.
    p.backend.chooseMenu("バージョン情報(&Z)");
    EXPECT_EQ(p.backend.boxesShown.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EachLoad, MissingArt, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The failed reset leaves the scene at result, so the click after the file is back runs the same
// branch again and reaches ready.
TEST(MissingArt, ResetWithoutTheWaitingThrowerIsTriedAgainByTheNextClick) {
    Program p;
    p.startCountdown();
    p.mash(1);
    p.land();
    p.art.remove("cg/a1.bmp");
    p.click();
    EXPECT_EQ(p.lastBoxText(), cannotOpen(p, "cg/a1.bmp", noSuchFile));
    EXPECT_EQ(p.state().scene, game::result);
    p.art.write("cg/a1.bmp", Program::sprite(colours::thrower));
    p.click();
    EXPECT_EQ(p.state().scene, game::ready);
}

TEST(MissingArt, NoArtFolderAtAll) {
    Program p;
    // With the folder gone the reason is a missing path, not a missing file. The scene stays at
    // title, so both clicks fail on h.bmp and show a box.
    p.art.remove("cg");
    p.click();
    p.click();
    ASSERT_EQ(p.backend.boxesShown.size(), 2u);
    EXPECT_EQ(p.lastBoxText(), cannotOpen(p, "cg/h.bmp", "指定されたパスが見つかりません。"));
    EXPECT_EQ(p.state().scene, game::title);
}

TEST(MissingArt, TitleBranchFailingHalfWayLeavesWhatItLoaded) {
    Program p;
    // Image1 and Image2 are filled before b.bmp is reached, and its failure does not roll them
    // back.
    p.art.remove("cg/b.bmp");
    p.click();
    EXPECT_EQ(p.form->Image1->picture().at(0, 0), colours::field);
    EXPECT_FALSE(p.form->Image2->picture().empty());
    EXPECT_TRUE(p.form->Image3->picture().empty());
}

TEST(TimerErrors, CountdownThatCannotStartReportsNoTimerLeft) {
    Program p;
    p.click();
    // The message is already changed when the timer is refused, but the scene is not, so the next
    // click can start the countdown.
    p.backend.timersExhausted = true;
    p.click();
    EXPECT_EQ(p.lastBoxText(), "タイマーを取得できません.");
    EXPECT_EQ(p.message(), "レンタ゛セヨ！");
    EXPECT_EQ(p.state().scene, game::ready);
    p.backend.timersExhausted = false;
    p.click();
    EXPECT_EQ(p.state().scene, game::mashing);
}

// The system refuses the wake-up for the third tick: one box says so, and once the player
// has read it and the system has a timer again, the countdown goes on to its end.
TEST(TimerErrors, RefusedWakeUpIsShownOnceAndTheCountdownGoesOnAfterIt) {
    Program p;
    p.startCountdown();
    p.backend.advance(1000);
    p.backend.timersExhausted = true;
    // Runs while the box is open, so a timer can be had again by the time it closes.
    p.backend.answerBox = [&](const ui::MessageBoxDescription&) {
        p.backend.timersExhausted = false;
    };
    // The second tick is counted before its follow-up wake-up is refused, hence 2 ticks and one
    // box.
    p.backend.advance(1000);
    EXPECT_EQ(p.state().ticks, 2);
    ASSERT_EQ(p.backend.boxesShown.size(), 1u);
    EXPECT_EQ(p.lastBoxText(), "タイマーを取得できません.");
    // Eight more seconds bring the 2 ticks to 10, where the throw begins.
    p.backend.advance(8000);
    EXPECT_EQ(p.state().ticks, 10);
    EXPECT_EQ(p.state().scene, game::throwing);
    EXPECT_EQ(p.backend.boxesShown.size(), 1u);
}

TEST(BadArt, NotABitmapIsReportedAndTheOldPictureStays) {
    Program p;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // click loads them.
    std::ofstream(p.art.root() / "cg/h.bmp", std::ios::binary) << "GIF89a, not a bitmap at all";
    p.click();
    EXPECT_EQ(p.lastBoxText(), "ビットマップイメージが不正です.");
    EXPECT_EQ(p.form->Image1->picture().width, 640);
    EXPECT_EQ(p.state().scene, game::title);
}

}  // namespace
