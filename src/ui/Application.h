#pragma once

#include <functional>
#include <memory>
#include <string>

#include "seam/Backend.h"
#include "seam/Misuse.h"
#include "ui/DoubleClicks.h"
#include "ui/Form.h"
#include "ui/FormHost.h"
#include "ui/TimerSchedule.h"

namespace ui {

// The application object: owns the main window, runs the message loop and shows any
// error a handler raises, at the one place where each message is dispatched.
class Application : public BackendEvents, public FormHost {
  public:
    explicit Application(Backend& backend);
    ~Application() override;

    void Initialize();

    // Creates the form (which reads its layout and fires its create event); the first
    // form created becomes the main window.
    template <class F>
    F& CreateForm() {
        require(initialized_, "Application.Initialize must come before CreateForm");
        auto form = std::make_unique<F>(*this);
        F& created = *form;
        mainForm_ = std::move(form);
        backend_.openWindow(mainForm_->window());
        return created;
    }

    void Run();
    void Terminate() override;

    // From the name the program was started under: cut before its first full stop, all
    // but the first character in lower case.
    std::string Title() const;

    void showMessage(const MessageBoxDescription& box);
    Backend& backend() override { return backend_; }
    TimerSchedule& timers() override { return timers_; }

    void pressed(const Press& press) override;
    void released(const Release& release) override;
    void keyPressed(Key key, bool repeat) override;
    void menuChosen(int command) override;
    void closeRequested() override;
    void timersDue() override;
    ComposedFrame compose(Rect dirty, TextLines text) override;
    void firstFrameShown() override;

  private:
    Backend& backend_;
    TimerSchedule timers_;  // outlives the form, whose timers stop with it
    std::unique_ptr<Form> mainForm_;
    DoubleClicks doubleClicks_;

    bool initialized_ = false;
    // What a repaint raised, shown once the paint has ended; while it waits or shows,
    // what further repaints raise is not shown again.
    std::exception_ptr paintFailure_;

    void dispatch(const std::function<void()>& handler);
    void showPaintFailure();
    void tick(int timer);
    void showError(const std::string& message);
};

}  // namespace ui
