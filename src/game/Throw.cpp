// The throw: the battle cry, the three-leg flight and the record.
#include <string>

#include "game/ArtFiles.h"
#include "game/Game.h"
#include "game/Rules.h"
#include "game/Texts.h"

namespace game {

void Game::nageru() {
    const auto cry = randomBelow_(static_cast<std::int32_t>(texts::battleCries.size()));
    stage_.setMessage(std::string(texts::battleCries.at(cry)));
    stage_.loadPicture(PictureBox::thrower, std::string(art::throwerThrowing));
    state_.rise = state_.clicks * rules::risePerClick;
    state_.distance = state_.clicks * rules::distancePerClick;
    stage_.setTimerEnabled(GameTimer::flight, true);
}

// Each test sees the leg as the one before left it, so the tick that ends a leg also
// makes the first move of the next. The limits come from the home position, not from
// where this flight began.
void Game::flightTicked() {
    const Position home = stage_.projectileHome();
    if (state_.leg == ascent) {
        const int top = stage_.projectileTop();
        if (top > home.top - state_.rise) {
            stage_.setProjectileTop(top - rules::flightStep);
        } else {
            state_.leg = traverse;
        }
    }
    if (state_.leg == traverse) {
        const int left = stage_.projectileLeft();
        if (left > home.left - state_.distance) {
            stage_.setProjectileLeft(left - rules::flightStep);
        } else {
            state_.leg = descent;
        }
    }
    if (state_.leg == descent) {
        const int top = stage_.projectileTop();
        if (top >= home.top) {
            stage_.setTimerEnabled(GameTimer::flight, false);
            gameend();
        } else {
            stage_.setProjectileTop(top + rules::flightStep);
        }
    }
}

void Game::gameend() {
    stage_.loadPicture(PictureBox::thrower, std::string(art::throwerLanded));
    stage_.setMessage(std::string(texts::recordPrefix) + std::to_string(state_.distance) +
                      std::string(texts::recordSuffix));
    state_.scene = result;
    if (observer_) {
        observer_->recordShown(state_.distance);
    }
}

}  // namespace game
