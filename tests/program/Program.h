#pragma once

#include <string>

#include "ArtFolder.h"
#include "Unit12.h"
#include "game/Rules.h"
#include "ui/headless/HeadlessBackend.h"

namespace colours {
inline constexpr std::uint32_t field = 0x228833;
inline constexpr std::uint32_t key = 0xFF00FF;  // see-through in the sprites
inline constexpr std::uint32_t thrower = 0x3355AA;
inline constexpr std::uint32_t projectile = 0xDD7722;
}  // namespace colours

// The whole program on the headless backend, in a folder of simple art: a green field,
// and sprites that are solid colour over a magenta key that fills their bottom row.
struct Program {
    static constexpr ui::Point background{100, 100};
    // Another spot on the background, far enough from the first that a click on one after
    // a click on the other is never a double-click.
    static constexpr ui::Point otherBackground{100, 200};
    static constexpr ui::Point thrower{560, 300};
    static constexpr ui::Point messageLine{300, 420};

    ArtFolder art;
    ui::headless::HeadlessBackend backend;
    ui::Application application{backend};
    TForm12* form = nullptr;

    Program() {
        art.write("cg/h.bmp", solid(640, 480, colours::field));
        for (const char* pose : {"cg/a1.bmp", "cg/a2.bmp", "cg/a3.bmp"}) {
            art.write(pose, sprite(colours::thrower));
        }
        art.write("cg/b.bmp", sprite(colours::projectile));
        application.Initialize();
        form = &application.CreateForm<TForm12>();
        application.Run();
    }

    static ui::Picture sprite(std::uint32_t colour) {
        auto picture = solid(64, 96, colour);
        for (int x = 0; x < 64; ++x) {
            picture.pixels[95 * 64 + x] = colours::key;
        }
        return picture;
    }

    const game::Integers& state() const { return form->integers(); }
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
