// The game played without a mouse: Space and Enter press the field's centre under the
// mouse's rules, and the message line is heard as it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Program.h"
#include "game/Texts.h"

namespace {

using ui::Key;

constexpr ui::Point centre{320, 240};

// Far apart in time, so that no key press is the second of a double press.
void pressSlowly(Program& p, Key key) {
    p.backend.key(key);
    p.backend.advance(1000);
}

class KeyboardPlay : public testing::TestWithParam<Key> {};

TEST_P(KeyboardPlay, WholeAttemptIsHeardLineByLine) {
    Program p;
    EXPECT_EQ(p.form->window().fieldName, "ポクタラ");
    pressSlowly(p, GetParam());
    ASSERT_EQ(p.state().scene, game::ready);
    pressSlowly(p, GetParam());
    ASSERT_EQ(p.state().scene, game::mashing);
    // Rapid presses on one spot: every other one is a double press's second.
    for (int i = 0; i < 12; ++i) {
        p.backend.key(GetParam());
        p.backend.advance(50);
    }
    p.land();
    ASSERT_EQ(p.state().scene, game::result);
    pressSlowly(p, GetParam());

    // The cry is the one line the test cannot know beforehand.
    const auto& heard = p.backend.announced;
    ASSERT_EQ(heard.size(), 4u);
    const auto& cries = game::texts::battleCries;
    EXPECT_NE(std::find(cries.begin(), cries.end(), heard[1]), cries.end()) << heard[1];
    EXPECT_EQ(heard, (std::vector<std::string>{"レンタ゛セヨ！", heard[1],
                                               "タダイマノキロク　24　メートル", ""}));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardPlay, testing::Values(Key::space, Key::enter),
                         [](const auto& info) {
                             return info.param == Key::space ? "Space" : "Enter";
                         });

TEST(KeyboardPlay, HeldKeysRepetitionsPressNothing) {
    Program p;
    p.startCountdown();
    p.backend.advance(1000);
    p.backend.key(Key::space);
    for (int i = 0; i < 20; ++i) {
        p.backend.advance(30);
        p.backend.key(Key::space, true);
    }
    EXPECT_EQ(p.state().clicks, 1);
}

// A key press is a press at the centre, so a click there just before it makes it the
// second of a double press; a click elsewhere does not.
TEST(KeyboardPlay, KeyAfterAClickIsADoublePressOnlyAtTheCentre) {
    for (const auto& [where, counted] : {std::pair{centre, 1}, std::pair{Program::background, 2}}) {
        Program p;
        p.startCountdown();
        p.backend.advance(1000);
        p.click(where);
        p.backend.advance(100);
        p.backend.key(Key::space);
        EXPECT_EQ(p.state().clicks, counted) << where.x << "," << where.y;
    }
}

}  // namespace
