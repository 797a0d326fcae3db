#include <gtest/gtest.h>

#include <algorithm>

#include "Program.h"

namespace {

TEST(AboutBox, ShowsTheAboutTextWithInformationCaptionAndOk) {
    Program p;
    p.backend.chooseMenu("バージョン情報(&Z)");
    ASSERT_EQ(p.backend.boxesShown.size(), 1u);
    const auto& box = p.backend.boxesShown[0];
    EXPECT_EQ(box.icon, ui::MessageIcon::information);
    EXPECT_EQ(box.caption, "情報");
    // The title with its version, an empty line, and one line on what the game is.
    EXPECT_EQ(box.text.rfind("ポクタラ Ver " POKUTARA_VERSION "\n\n", 0), 0u) << box.text;
    const auto description = box.text.substr(box.text.rfind('\n') + 1);
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\n'), 2);
    EXPECT_EQ(box.button, "OK");
    EXPECT_EQ(p.state().scene, game::title);
}

TEST(AboutBox, CountdownAndFlightRunOnBehindIt) {
    Program p;
    p.startCountdown();
    p.click();
    p.click();
    game::Integers whenClosed;
    p.backend.answerBox = [&](const ui::MessageBoxDescription&) {
        p.click();                // the play field takes no input while the box is open
        p.backend.advance(7000);  // the tenth tick falls due behind the box
        EXPECT_EQ(p.state().scene, game::throwing);
        p.backend.advance(20 * 2);
        whenClosed = p.state();
    };
    p.backend.advance(3000);
    p.backend.chooseMenu("バージョン情報(&Z)");
    EXPECT_EQ(p.state().clicks, 2);
    EXPECT_EQ(p.state().leg, whenClosed.leg);
    EXPECT_EQ(p.state().scene, game::throwing);
    // 2 clicks: 3 steps up and 6 left; two flight ticks in, it has risen 6 pixels.
    EXPECT_EQ(p.form->Image3->Top(), 266);
    p.land();
    EXPECT_EQ(p.message(), "タダイマノキロク　8　メートル");
}

}  // namespace
