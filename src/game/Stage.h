#pragma once

#include <string>

namespace game {

// The pictures the game loads art into.
enum class PictureBox {
    background,  // Image1
    thrower,     // Image2
    projectile,  // Image3
};

// A picture's top-left corner in the window.
struct Position {
    int left = 0;
    int top = 0;
};

enum class GameTimer {
    countdown,  // Timer1, one tick a second
    flight,     // Timer2, one step of the flight
};

// What the game may do to the window. Every operation that fails throws, so a rule
// stops at the failing step and leaves the steps before it done.
class Stage {
  public:
    virtual ~Stage() = default;

    virtual void setMessage(const std::string& caption) = 0;
    virtual void loadPicture(PictureBox box, const std::string& path) = 0;
    // Where the projectile rests before a throw: where the window's layout put it.
    virtual Position projectileHome() const = 0;
    virtual int projectileLeft() const = 0;
    virtual int projectileTop() const = 0;
    virtual void setProjectileLeft(int left) = 0;
    virtual void setProjectileTop(int top) = 0;
    virtual void setBarWidth(int width) = 0;
    virtual void setTimerEnabled(GameTimer timer, bool enabled) = 0;
};

}  // namespace game
