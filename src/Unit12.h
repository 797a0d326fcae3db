/*
 * Declares the form that stands between a layout and the game. Events enter through the public
 * handlers, and the game's effects come back through the private overrides. As game::Stage is a
 * private base, outside code cannot use the form as a stage; the constructor passes it to game_
 * itself.
 */
#pragma once

#include <random>

#include "game/Game.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

// The main window: its components as the layout creates them, the handlers the layout
// binds by name, and the stage the game plays on.
class TForm12 : public ui::Form, private game::Stage {
  public:
    explicit TForm12(ui::Application& application);

    // These pointers are null until keepComponents fills them during loading. The names must match
    // those in the layout, by which the components are looked up.
    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Image* Image3 = nullptr;
    ui::Shape* Shape1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Timer* Timer1 = nullptr;
    ui::Timer* Timer2 = nullptr;

    void FormCreate();
    void Image1Click();
    void Timer1Timer();
    void Timer2Timer();
    void N1Click();
    void N3Click();

    const game::Integers& integers() const { return game_.integers(); }
    void watchAttempts(game::AttemptObserver& observer) { game_.watch(observer); }

  private:
    ui::Application& application_;
    // Declared before game_, whose random source draws from it, so it is constructed first and
    // destroyed last.
    std::mt19937 generator_;
    game::Game game_;
    game::Position projectileHome_;

    ui::Handlers handlers();
    void keepComponents();

    void setMessage(const std::string& caption) override;
    void loadPicture(game::PictureBox box, const std::string& path) override;
    game::Position projectileHome() const override { return projectileHome_; }
    int projectileLeft() const override;
    int projectileTop() const override;
    void setProjectileLeft(int left) override;
    void setProjectileTop(int top) override;
    void setBarWidth(int width) override;
    void setTimerEnabled(game::GameTimer timer, bool enabled) override;
};
