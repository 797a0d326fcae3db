#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/Rules.h"

// A stage that writes down every operation as one line of text, keeps the projectile's
// position, and can be told to fail one operation (matched by its whole line).
class RecordingStage : public game::Stage {
  public:
    std::vector<std::string> log;
    std::optional<std::string> failing;
    static constexpr game::Position home{474, 272};
    int left = home.left;
    int top = home.top;

    void setMessage(const std::string& caption) override { record("message " + caption); }
    void loadPicture(game::PictureBox box, const std::string& path) override {
        record("load " + name(box) + " " + path);
    }
    game::Position projectileHome() const override { return home; }
    int projectileLeft() const override { return left; }
    int projectileTop() const override { return top; }
    void setProjectileLeft(int value) override {
        record("left " + std::to_string(value));
        left = value;
    }
    void setProjectileTop(int value) override {
        record("top " + std::to_string(value));
        top = value;
    }
    void setBarWidth(int width) override { record("bar " + std::to_string(width)); }
    void setTimerEnabled(game::GameTimer timer, bool enabled) override {
        record(std::string(timer == game::GameTimer::countdown ? "countdown" : "flight") +
               (enabled ? " on" : " off"));
    }

    std::vector<std::string> take() { return std::exchange(log, {}); }

  private:
    void record(const std::string& line) {
        if (failing && *failing == line) {
            throw std::runtime_error("failed: " + line);
        }
        log.push_back(line);
    }
    static std::string name(game::PictureBox box) {
        switch (box) {
            case game::PictureBox::background:
                return "background";
            case game::PictureBox::thrower:
                return "thrower";
            case game::PictureBox::projectile:
                return "projectile";
        }
        return "?";
    }
};

// A game over a recording stage whose random source answers from a script.
struct GameFixture {
    RecordingStage stage;
    std::vector<std::int32_t> randomBounds;
    std::int32_t nextCry = 0;
    game::Game game{stage, [this](std::int32_t bound) {
                        randomBounds.push_back(bound);
                        return nextCry;
                    }};

    const game::Integers& state() const { return game.integers(); }

    void clicks(int count) {
        for (int i = 0; i < count; ++i) {
            game.backgroundClicked();
        }
    }
    void countdownTicks(int count) {
        for (int i = 0; i < count; ++i) {
            game.countdownTicked();
        }
    }
    // Ticks the flight until the game leaves the throwing scene; returns the tick count.
    int flyToLanding() {
        int ticks = 0;
        while (state().scene == game::throwing) {
            game.flightTicked();
            ++ticks;
        }
        return ticks;
    }
    // From the title (or a result) through a countdown with `counted` clicks to the throw.
    void mashAndThrow(int counted) {
        for (int i = 0; i < 3 && state().scene != game::mashing; ++i) {
            game.backgroundClicked();
        }
        clicks(counted);
        countdownTicks(game::rules::countdownTicks);
    }
};
