#pragma once

namespace game {

// Told what an attempt does, for a product that shows more than the window does (the
// browser page keeps the player's best and rhythm). Each call comes after the game has
// made that step; nothing the game does depends on being watched, and a product that
// watches nothing sets no observer. An observer must not throw.
class AttemptObserver {
  public:
    virtual ~AttemptObserver() = default;

    // A click counted in the power phase, during countdown second `second` (0 to 9: the
    // countdown ticks that had come before it).
    virtual void clickCounted(int second) = 0;

    // The record shown at the landing, in metres.
    virtual void recordShown(int metres) = 0;
};

}  // namespace game
