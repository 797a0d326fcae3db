#pragma once

#include <string>

#include "ProgramOver.h"
#include "backends/headless/HeadlessBackend.h"
#include "game/Rules.h"

// The whole program on the headless backend, in a folder of simple art (ProgramOver).
struct Program : ProgramOver<ui::headless::HeadlessBackend> {
    static constexpr ui::Point background{100, 100};
    // Another spot on the background, far enough from the first that a click on one after
    // a click on the other is never a double-click.
    static constexpr ui::Point otherBackground{100, 200};
    static constexpr ui::Point thrower{560, 300};
    static constexpr ui::Point messageLine{300, 420};

    Program() { application.Run(); }

    std::string message() const { return form->Label1->Caption(); }
    // Clicks on the background alternate between its two spots, so that each is a click
    // of its own, as a player's all over the field would be.
    void click() {
        backend.click(onOtherSpot_ ? otherBackground : background);
        onOtherSpot_ = !onOtherSpot_;
    }
    void click(ui::Point where) { backend.click(where); }

    // From the title to the start of a countdown.
    void startCountdown() {
        click();
        click();
    }
    // The whole countdown with `counted` clicks on the background.
    void mash(int counted) {
        for (int i = 0; i < counted; ++i) {
            click();
        }
        backend.advance(10 * 1000);
    }
    // Runs the flight until the record shows.
    void land() { backend.advance(20 * 1000); }

    std::string lastBoxText() const {
        return backend.boxesShown.empty() ? "" : backend.boxesShown.back().text;
    }

  private:
    bool onOtherSpot_ = false;
};
