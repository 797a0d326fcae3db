#include "ui/Application.h"

#include <exception>

#include "ui/ApplicationTitle.h"
#include "ui/Dialogs.h"

namespace ui {

Application::Application(Backend& backend)
    : backend_(backend), timers_(backend, [this](int timer) { tick(timer); }) {}

// The form's timers stop with it, before the backend goes.
Application::~Application() = default;

void Application::Initialize() {
    backend_.connect(*this);
    initialized_ = true;
}

void Application::Run() {
    backend_.run();
}

void Application::Terminate() {
    backend_.quit();
}

std::string Application::Title() const {
    return applicationTitle(backend_.executablePath());
}

void Application::showMessage(const MessageBoxDescription& box) {
    backend_.showMessageBox(box);
}

namespace {

// The keyboard presses as a pointer of its own, so that a press held by a mouse or a finger
// meanwhile keeps its own release. Browsers too number no pointer below zero.
constexpr PointerId keyboard = -1;

// For a failure that carries no text of its own.
constexpr const char* unknownFailure = "不明なエラーが発生しました";

std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return unknownFailure;
    }
}

std::exception_ptr failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

// Nothing a handler throws may reach the backend's event loop. The box is shown once the
// handler has unwound and outside any catch block, so its modal loop runs with no
// exception in flight. A wake-up the backend refused is asked for again after every
// message, and after the box, which the system may have freed a timer during; only a
// new refusal shows another box.
void Application::dispatch(const std::function<void()>& handler) {
    auto failure = failureOf([&] {
        handler();
        timers_.keepAwake();
    });
    while (failure) {
        showError(messageOf(failure));
        failure = failureOf([&] { timers_.keepAwake(); });
    }
}

void Application::showError(const std::string& message) {
    try {
        showMessage(errorBox(Title(), message));
    } catch (...) {
        // A box that cannot be shown leaves nothing more to report with; the loop goes on.
    }
}

// The system's word on a double-click is kept where it gives one.
void Application::pressed(const Press& press) {
    const bool second = press.secondOfDoubleClick.has_value()
                            ? *press.secondOfDoubleClick
                            : doubleClicks_.isSecond(press.where, press.at);
    if (mainForm_) {
        dispatch([&] { mainForm_->press(press.pointer, press.where, second); });
    }
}

void Application::released(const Release& release) {
    if (mainForm_) {
        dispatch([&] { mainForm_->release(release.pointer, release.where); });
    }
}

// Space and Enter are a press and its release at the field's centre, under the rules of
// any press there. No system tells a key's double presses, and a key's own time does not
// always survive the way here, so it is timed as it arrives. A held key's repetitions
// press nothing.
void Application::keyPressed(Key, bool repeat) {
    if (repeat || !mainForm_) {
        return;
    }
    const Point centre = mainForm_->centre();
    pressed({centre, backend_.now(), std::nullopt, keyboard});
    released({centre, keyboard});
}

void Application::menuChosen(int command) {
    if (auto* item = mainForm_ ? mainForm_->menuItem(command) : nullptr; item && item->OnClick) {
        dispatch(item->OnClick);
    }
}

void Application::closeRequested() {
    if (mainForm_) {
        dispatch([&] { mainForm_->Close(); });
    }
}

void Application::timersDue() {
    showPaintFailure();
    dispatch([&] { timers_.wake(); });
}

void Application::tick(int timer) {
    if (auto* owner = mainForm_ ? mainForm_->timerFor(timer) : nullptr; owner && owner->OnTimer) {
        dispatch(owner->OnTimer);
    }
}

void Application::firstFrameShown() {
    if (mainForm_) {
        dispatch([&] { mainForm_->prepareFrame(); });
    }
}

// A frame that fails to draw is presented as far as it got. Its box waits until the paint
// has ended, so that no modal loop runs inside a paint; nor is a failure shown again from
// the repaints that the box itself causes, or boxes would stack.
ComposedFrame Application::compose(Rect dirty, TextLines text) {
    static const Picture nothing;
    if (!mainForm_) {
        return {nothing, {}};
    }
    auto failure = failureOf([&] {
        mainForm_->compose(dirty, text);
        timers_.keepAwake();
    });
    if (failure && !paintFailure_) {
        paintFailure_ = failure;
        timers_.wakeSoon();
    }
    return mainForm_->frame();
}

void Application::showPaintFailure() {
    if (paintFailure_) {
        showError(messageOf(paintFailure_));
        paintFailure_ = nullptr;
    }
}

}  // namespace ui
