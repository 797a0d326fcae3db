#include "ui/Timer.h"

namespace ui {

Timer::Timer(Backend& backend, std::string name, int interval)
    : backend_(backend), name_(std::move(name)), interval_(interval) {}

Timer::~Timer() {
    setEnabled(false);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == Enabled()) {
        return;
    }
    if (enabled) {
        running_ = backend_.startTimer(interval_);
    } else {
        backend_.stopTimer(*running_);
        running_.reset();
    }
}

}  // namespace ui
