/*
 * Plays complete attempts from the title to the record and back, and checks scene, message, timers
 * and positions on the way. The tests move the backend's clock by hand, so a tick can be pinned to
 * its millisecond. Further tests end the program in mid-flight and check where the projectile
 * starts.
 */
#include <gtest/gtest.h>

#include "Program.h"
#include "game/Texts.h"

namespace {

// The cry may be any one of the list, so the test asks only whether the message is among them.
bool isBattleCry(const std::string& text) {
    for (auto cry : game::texts::battleCries) {
        if (text == cry) {
            return true;
        }
    }
    return false;
}

TEST(WholeAttempt, TwoAttemptsRunThroughEveryScene) {
    Program p;
    EXPECT_EQ(p.message(), "");
    EXPECT_TRUE(p.form->Image2->picture().empty());

    p.click();
    EXPECT_EQ(p.state().scene, game::ready);
    EXPECT_EQ(p.form->Image1->picture().at(10, 10), colours::field);
    EXPECT_EQ(p.message(), "");

    // The second round starts from what the first one's reset left, so a value not put back would
    // show here.
    for (int attempt = 0; attempt < 2; ++attempt) {
        p.click();
        EXPECT_EQ(p.state().scene, game::mashing);
        EXPECT_EQ(p.message(), "レンタ゛セヨ！");
        const auto countdownStart = p.backend.now();

        for (int i = 0; i < 6; ++i) {
            p.click();
        }
        // Six clicks at four pixels each.
        EXPECT_EQ(p.form->Shape1->Width(), 24);

        // Ten one-second ticks, counted from the click that started the countdown.
        p.backend.advance(9999);
        EXPECT_EQ(p.state().scene, game::mashing);
        p.backend.advance(1);
        EXPECT_EQ(p.backend.now() - countdownStart, 10000);
        EXPECT_EQ(p.state().scene, game::throwing);
        EXPECT_TRUE(isBattleCry(p.message())) << p.message();
        EXPECT_FALSE(p.form->Timer1->Enabled());
        EXPECT_TRUE(p.form->Timer2->Enabled());

        // 6 clicks: 4 steps up, 8 left, 4 down and the landing tick, 20 ms apart.
        p.backend.advance(20 * 16);
        // The 4 + 8 + 4 steps have used up the 16 ticks, with 8 steps of 3 pixels to the left;
        // landing takes one tick more.
        EXPECT_EQ(p.state().scene, game::throwing);
        EXPECT_EQ(p.form->Image3->Left(), 474 - 24);
        p.backend.advance(20);
        EXPECT_EQ(p.state().scene, game::result);
        EXPECT_EQ(p.message(), "タダイマノキロク　24　メートル");
        EXPECT_FALSE(p.form->Timer2->Enabled());

        p.click();
        EXPECT_EQ(p.state().scene, game::ready);
        // After a reset the message is a single space, not the empty text of the first time.
        EXPECT_EQ(p.message(), " ");
        EXPECT_EQ(p.form->Image3->Left(), 474);
        EXPECT_EQ(p.form->Image3->Top(), 272);
        EXPECT_EQ(p.form->Shape1->Width(), 0);
    }
}

TEST(WholeAttempt, ExitEndsTheProgramInAnyScene) {
    for (const char* how : {"menu", "close box"}) {
        Program p;
        p.startCountdown();
        // Runs out the ten seconds, so the throw has begun; the 40 ms after it are two flight
        // ticks.
        p.mash(3);
        p.backend.advance(40);  // in the air
        ASSERT_EQ(p.state().scene, game::throwing);
        if (std::string(how) == "menu") {
            p.backend.chooseMenu("終了(&Y)");
        } else {
            p.backend.requestClose();
        }
        EXPECT_FALSE(p.backend.running()) << how;
        // The flight timer was running at the exit, and must not leave a wake-up pending.
        EXPECT_FALSE(p.backend.wakeUpAsked()) << how;
    }
}

TEST(WholeAttempt, StoredLayoutPutsTheProjectileAtItsHome) {
    // The same place as the one a reset returns it to, here before any click.
    Program p;
    EXPECT_EQ(p.form->Image3->Left(), 474);
    EXPECT_EQ(p.form->Image3->Top(), 272);
}

}  // namespace
