// From the title to the end of the countdown, and the reset after a result.
#include <string>

#include "game/ArtFiles.h"
#include "game/Game.h"
#include "game/Rules.h"
#include "game/Texts.h"

namespace game {

Game::Game(Stage& stage, RandomBelow randomBelow)
    : stage_(stage), randomBelow_(std::move(randomBelow)) {}

// The scene alone decides what a click means. During the throw a click does nothing, so it can
// neither add power nor restart the flight.
void Game::backgroundClicked() {
    switch (state_.scene) {
        case title:
            return loadPlayField();
        case ready:
            return startCountdown();
        case mashing:
            return countClick();
        case throwing:
            return;
        case result:
            return resetField();
    }
}

void Game::loadPlayField() {
    stage_.loadPicture(PictureBox::background, std::string(art::playField));
    stage_.loadPicture(PictureBox::thrower, std::string(art::throwerWaiting));
    stage_.loadPicture(PictureBox::projectile, std::string(art::projectile));
    // Set last: if a picture fails to load, the scene stays at title and the next click loads all
    // three again.
    state_.scene = ready;
}

void Game::startCountdown() {
    stage_.setMessage(std::string(texts::mashPrompt));
    stage_.setTimerEnabled(GameTimer::countdown, true);
    state_.scene = mashing;
}

void Game::countClick() {
    state_.clicks += 1;
    // The width is worked out from the total rather than added to, so 15 clicks give 60 pixels;
    // nageru later turns the same 15 into a rise of 30 and a distance of 60.
    stage_.setBarWidth(state_.clicks * rules::barPixelsPerClick);
    if (observer_) {
        observer_->clickCounted(state_.ticks);
    }
}

void Game::resetField() {
    stage_.loadPicture(PictureBox::thrower, std::string(art::throwerWaiting));
    stage_.loadPicture(PictureBox::projectile, std::string(art::projectile));
    const Position home = stage_.projectileHome();
    stage_.setProjectileLeft(home.left);
    stage_.setProjectileTop(home.top);
    stage_.setBarWidth(0);
    state_.clicks = 0;
    state_.ticks = 0;
    // Without this the next flight would begin in descent, find the projectile already at its home
    // height and end on its first tick. The rise and distance need no reset, as nageru sets both
    // before the flight timer starts.
    state_.leg = ascent;
    stage_.setMessage(std::string(texts::clearedMessage));
    state_.scene = ready;
}

void Game::countdownTicked() {
    state_.ticks += 1;
    if (state_.ticks == rules::countdownTicks) {
        state_.scene = throwing;
        // Stopped before the throw begins, so the count rests at ten until the reset.
        stage_.setTimerEnabled(GameTimer::countdown, false);
        nageru();
    }
}

}  // namespace game
