#include "ui/Application.h"

#include <cctype>

#include "ui/Dialogs.h"

namespace ui {

Application::Application(Backend& backend) : backend_(backend) {}

// The form's timers stop with it, before the backend goes.
Application::~Application() = default;

void Application::Initialize() {
    backend_.connect(*this);
}

void Application::Run() {
    backend_.run();
}

void Application::Terminate() {
    backend_.quit();
}

std::string Application::Title() const {
    auto title = backend_.executablePath().filename().string();
    title = title.substr(0, title.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i) {
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    }
    return title;
}

void Application::showMessage(const MessageBox& box) {
    backend_.showMessageBox(box);
}

template <class Handler>
void Application::dispatch(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error.what());
    }
}

void Application::showError(const std::string& message) {
    showMessage(errorBox(Title(), message));
}

void Application::pressed(Point where, bool secondOfDoubleClick) {
    if (mainForm_) {
        mainForm_->press(where, secondOfDoubleClick);
    }
}

void Application::released(Point where) {
    if (mainForm_) {
        dispatch([&] { mainForm_->release(where); });
    }
}

void Application::menuChosen(int command) {
    if (auto* item = mainForm_ ? mainForm_->menuItem(command) : nullptr; item && item->OnClick) {
        dispatch(item->OnClick);
    }
}

void Application::closeRequested() {
    if (mainForm_) {
        mainForm_->Close();
    }
}

// A tick for a timer switched off meanwhile is dropped.
void Application::timerTicked(int timer) {
    if (auto* owner = mainForm_ ? mainForm_->timerFor(timer) : nullptr; owner && owner->OnTimer) {
        dispatch(owner->OnTimer);
    }
}

const Picture& Application::compose(Rect dirty) {
    static const Picture nothing;
    return mainForm_ ? mainForm_->compose(dirty) : nothing;
}

}  // namespace ui
