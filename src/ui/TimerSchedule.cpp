#include "ui/TimerSchedule.h"

#include <utility>

#include "seam/Errors.h"

namespace ui {

TimerSchedule::TimerSchedule(Backend& backend, Tick tick)
    : backend_(backend), tick_(std::move(tick)) {}

int TimerSchedule::start(int intervalMs) {
    const int id = nextId_++;
    const auto interval = static_cast<Moment>(intervalMs);
    running_[id] = {interval, backend_.now() + interval};
    arm();
    if (refused_) {
        running_.erase(id);
        arm();
        // Reported by this failure to start.
        unreported_ = false;
        throw NoTimerLeft();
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
    soon_ = false;
    const Moment woken = backend_.now();
    for (auto next = nextDue(woken); next != running_.end(); next = nextDue(woken)) {
        Running& timer = next->second;
        const Moment now = backend_.now();
        timer.due += timer.interval;
        if (timer.due <= now) {
            timer.due = now + timer.interval;
        }
        tickOnce(next->first);
    }
    arm();
    reportRefusal();
}

void TimerSchedule::keepAwake() {
    arm();
    reportRefusal();
}

void TimerSchedule::wakeSoon() {
    soon_ = true;
    arm();
}

// A tick the due time came for is delivered even when the wake-up for the others was
// refused; the refusal is reported once the ticks are done.
void TimerSchedule::tickOnce(int id) {
    running_.at(id).ticking = true;
    // A modal loop in the handler wakes the schedule for the other timers.
    arm();
    const auto finished = [&] {
        // The handler may have stopped the timer, and started others.
        if (const auto still = running_.find(id); still != running_.end()) {
            still->second.ticking = false;
        }
    };
    try {
        tick_(id);
    } catch (...) {
        finished();
        throw;
    }
    finished();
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

std::optional<Moment> TimerSchedule::earliestWanted() const {
    std::optional<Moment> earliest;
    if (soon_) {
        earliest = backend_.now();
    }
    for (const auto& [id, timer] : running_) {
        if (!timer.ticking && (!earliest || timer.due < *earliest)) {
            earliest = timer.due;
        }
    }
    return earliest;
}

// The backend is asked again when the earliest due time changes, and after a refusal
// every time until it takes one.
void TimerSchedule::arm() {
    const std::optional<Moment> earliest = earliestWanted();
    if (!refused_ && earliest == armed_) {
        return;
    }
    try {
        backend_.wakeAt(earliest);
        armed_ = earliest;
        refused_ = false;
    } catch (const NoTimerLeft&) {
        armed_.reset();
        unreported_ = unreported_ || !refused_;
        refused_ = true;
    }
}

void TimerSchedule::reportRefusal() {
    if (std::exchange(unreported_, false)) {
        throw NoTimerLeft();
    }
}

}  // namespace ui
