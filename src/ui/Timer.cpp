/*
 * Switches a timer by starting or stopping it in the shared schedule.
 */
#include "ui/Timer.h"

namespace ui {

Timer::Timer(TimerSchedule& schedule, std::string name, int interval)
    : schedule_(schedule), name_(std::move(name)), interval_(interval) {}

Timer::~Timer() {
    setEnabled(false);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == Enabled()) {
        return;
    }
    if (enabled) {
        // If start() throws, running_ stays empty and the timer off.
        running_ = schedule_.start(interval_);
    } else {
        schedule_.stop(*running_);
        running_.reset();
    }
}

}  // namespace ui
