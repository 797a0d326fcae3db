#pragma once

#include <cstdint>
#include <functional>

#include "game/AttemptObserver.h"
#include "game/Stage.h"

namespace game {

enum Scene : std::int32_t { title = 0, ready = 1, mashing = 2, throwing = 3, result = 4 };
enum Leg : std::int32_t { ascent = 0, traverse = 1, descent = 2 };

// The six integers of an attempt; all start at 0 and live for the whole run.
struct Integers {
    Scene scene = title;
    std::int32_t clicks = 0;
    std::int32_t ticks = 0;
    std::int32_t rise = 0;
    std::int32_t distance = 0;
    Leg leg = ascent;
};

// A uniform integer in [0, bound), from a generator seeded once per run.
using RandomBelow = std::function<std::int32_t(std::int32_t bound)>;

// The attempt's rules. Each entry point runs its steps in order against the stage;
// a stage operation that throws ends the entry point there, with nothing caught here.
class Game {
  public:
    Game(Stage& stage, RandomBelow randomBelow);

    void backgroundClicked();
    void countdownTicked();
    void nageru();
    void flightTicked();
    void gameend();

    const Integers& integers() const { return state_; }

    void watch(AttemptObserver& observer) { observer_ = &observer; }

  private:
    Stage& stage_;
    RandomBelow randomBelow_;
    Integers state_;
    AttemptObserver* observer_ = nullptr;

    void loadPlayField();
    void startCountdown();
    void countClick();
    void resetField();
};

}  // namespace game
