#pragma once

#include <functional>
#include <map>
#include <optional>

#include "seam/Backend.h"

namespace ui {

// The due times of every running timer, and the rules of their ticks, kept in one place
// for every backend; a backend only wakes the schedule when the earliest due time comes.
//  - Each due time follows from the one before, so the intervals hold on average; a timer
//    a whole interval behind goes on from now rather than catching up.
//  - At most one tick of a timer waits; those falling due while it waits are dropped.
//  - A timer does not tick while the handler of its last tick (or a box that handler
//    raised) still runs; a tick that fell due meanwhile comes once, right after.
//  - A timer stopped meanwhile ticks no more.
//  - Ties go to the timer started first.
class TimerSchedule {
  public:
    using Tick = std::function<void(int timer)>;

    TimerSchedule(Backend& backend, Tick tick);
    TimerSchedule(const TimerSchedule&) = delete;
    TimerSchedule& operator=(const TimerSchedule&) = delete;

    // Returns the new timer's id; its first tick falls due one interval from now. Throws
    // NoTimerLeft when the backend has no way to wake the schedule.
    int start(int intervalMs);
    void stop(int timer);
    // Ticks, earliest due first, every timer due by the backend's clock.
    void wake();

  private:
    struct Running {
        Moment interval;
        Moment due;
        bool ticking = false;  // its handler is running
    };

    Backend& backend_;
    Tick tick_;
    std::map<int, Running> running_;
    int nextId_ = 1;
    std::optional<Moment> armed_;  // the wake-up the backend has been asked for

    std::map<int, Running>::iterator nextDue(Moment now);
    void arm();
};

}  // namespace ui
