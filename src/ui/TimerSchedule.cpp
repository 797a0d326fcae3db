#include "ui/TimerSchedule.h"

namespace ui {

TimerSchedule::TimerSchedule(Backend& backend, Tick tick)
    : backend_(backend), tick_(std::move(tick)) {}

int TimerSchedule::start(int intervalMs) {
    const int id = nextId_++;
    const auto interval = static_cast<Moment>(intervalMs);
    running_[id] = {interval, backend_.now() + interval};
    try {
        arm();
    } catch (...) {
        running_.erase(id);
        throw;
    }
    return id;
}

void TimerSchedule::stop(int timer) {
    running_.erase(timer);
    arm();
}

// Each timer due when the schedule woke ticks once, earliest first. A tick falling due
// while these run waits for the wake-up asked for next, which comes at once when it is
// due already: so a handler that outlasts its interval cannot hold the loop for ever.
void TimerSchedule::wake() {
    armed_.reset();
    const Moment woken = backend_.now();
    for (auto next = nextDue(woken); next != running_.end(); next = nextDue(woken)) {
        const int id = next->first;
        Running& timer = next->second;
        const Moment now = backend_.now();
        timer.due += timer.interval;
        if (timer.due <= now) {
            timer.due = now + timer.interval;
        }
        timer.ticking = true;
        // A modal loop in the handler wakes the schedule for the other timers.
        arm();
        tick_(id);
        // The handler may have stopped the timer, and started others.
        if (const auto still = running_.find(id); still != running_.end()) {
            still->second.ticking = false;
        }
    }
    arm();
}

std::map<int, TimerSchedule::Running>::iterator TimerSchedule::nextDue(Moment now) {
    auto next = running_.end();
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (!it->second.ticking && it->second.due <= now &&
            (next == running_.end() || it->second.due < next->second.due)) {
            next = it;
        }
    }
    return next;
}

// The backend is asked again only when the earliest due time changes.
void TimerSchedule::arm() {
    std::optional<Moment> earliest;
    for (const auto& [id, timer] : running_) {
        if (!timer.ticking && (!earliest || timer.due < *earliest)) {
            earliest = timer.due;
        }
    }
    if (earliest != armed_) {
        backend_.wakeAt(earliest);
        armed_ = earliest;
    }
}

}  // namespace ui
