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
//  - A wake-up the backend refuses (it has no timer to give) stops no timer: the schedule
//    asks again at every chance it gets, and its ticks go on from the first wake-up the
//    backend takes, the one that fell due meanwhile coming at once. Each run of refusals
//    is reported once, as NoTimerLeft.
class TimerSchedule {
  public:
    using Tick = std::function<void(int timer)>;

    TimerSchedule(Backend& backend, Tick tick);
    TimerSchedule(const TimerSchedule&) = delete;
    TimerSchedule& operator=(const TimerSchedule&) = delete;

    // Returns the new timer's id; its first tick falls due one interval from now. Throws
    // NoTimerLeft, and starts nothing, when the backend refuses the wake-up it needs.
    int start(int intervalMs);
    // Never fails: a refused wake-up for the timers left is asked for again later.
    void stop(int timer);
    // Ticks, earliest due first, every timer due by the backend's clock; then throws
    // NoTimerLeft if a wake-up was refused and not yet reported.
    void wake();
    // Asks again for a refused wake-up; throws NoTimerLeft if one was refused and not yet
    // reported. For the application, after each message it dispatches.
    void keepAwake();
    // Has the backend wake the schedule as soon as its loop runs again, for what the
    // application puts off until then.
    void wakeSoon();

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
    std::optional<Moment> armed_;  // the wake-up the backend holds
    bool soon_ = false;            // a wake-up is wanted at once, whatever is due
    bool refused_ = false;         // the backend did not take the wake-up last asked for
    bool unreported_ = false;      // nor has anyone been told so

    std::map<int, Running>::iterator nextDue(Moment now);
    std::optional<Moment> earliestWanted() const;
    void arm();
    void reportRefusal();
    void tickOnce(int id);
};

}  // namespace ui
