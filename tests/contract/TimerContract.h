#pragma once

// The timer cases every backend must pass, with the layer's timers over the backend's
// wake-ups. Each backend's tests supply a driver that runs its loop; a case asserts the
// order of the ticks, never how long they took.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "seam/Backend.h"
#include "ui/TimerSchedule.h"

namespace contract {

class TimerDriver {
  public:
    virtual ~TimerDriver() = default;
    virtual ui::Backend& backend() = 0;
    // Runs the backend's loop until `done` holds; false if it never does.
    virtual bool runUntil(const std::function<bool()>& done) = 0;
    // Keeps the thread busy for `ms`, as a slow handler does: nothing is delivered meanwhile.
    virtual void busyFor(int ms) = 0;
    // Shows a modal box, its loop running until closeBox is called from inside it.
    virtual void showBox() = 0;
    virtual void closeBox() = 0;
};

// The application's side of the backend, for the timer cases: wake-ups go to the schedule,
// ticks to the case's handlers, which note each tick in `log`.
class TimerRig : public ui::BackendEvents {
  public:
    explicit TimerRig(TimerDriver& driver)
        : driver(driver), schedule(driver.backend(), [this](int timer) { handlers.at(timer)(); }) {
        driver.backend().connect(*this);
    }
    ~TimerRig() override {
        for (const auto& [timer, handler] : handlers) {
            schedule.stop(timer);
        }
    }

    TimerDriver& driver;
    ui::TimerSchedule schedule;
    std::map<int, std::function<void()>> handlers;
    std::string log;

    int start(int intervalMs, std::function<void()> handler) {
        const int timer = schedule.start(intervalMs);
        handlers[timer] = std::move(handler);
        return timer;
    }
    bool runUntilLogged(std::size_t length) {
        return driver.runUntil([&] { return log.size() >= length; });
    }

    void timersDue() override { schedule.wake(); }
    void pressed(const ui::Press&) override {}
    void released(const ui::Release&) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
    ui::ComposedFrame compose(ui::Rect, ui::TextLines) override { return {frame_, {}}; }

  private:
    ui::Picture frame_;
};

// A ticks every 100 ms, B every 200 ms, started together; A's first handler keeps the
// thread for 250 ms. A's tick due at 200 (and the one at 300) fell due meanwhile: it comes
// once, right after, before B's due at 200; then B's at 400 before A's next at 450.
inline void tickDueDuringItsOwnHandlerComesOnceRightAfter(TimerDriver& driver) {
    TimerRig rig(driver);
    bool first = true;
    rig.start(100, [&] {
        rig.log += 'A';
        if (std::exchange(first, false)) {
            driver.busyFor(250);
        }
    });
    rig.start(200, [&] { rig.log += 'B'; });
    ASSERT_TRUE(rig.runUntilLogged(4));
    EXPECT_EQ(rig.log.substr(0, 4), "AABB");
}

// A and B tick every 20 ms; A's first handler keeps the thread while B's first tick falls
// due, then stops B, which never ticks.
inline void stopDropsAWaitingTick(TimerDriver& driver) {
    TimerRig rig(driver);
    int b = 0;
    rig.start(20, [&] {
        rig.log += 'A';
        if (b != 0) {
            driver.busyFor(50);
            rig.schedule.stop(std::exchange(b, 0));
        }
    });
    b = rig.start(20, [&] { rig.log += 'B'; });
    ASSERT_TRUE(rig.runUntilLogged(3));
    EXPECT_EQ(rig.log.substr(0, 3), "AAA");
}

// A's first tick raises a box, which B closes on its second tick behind it: B ticks on
// behind the box, A does not tick inside its own handler, and comes right after the box.
inline void ticksGoOnBehindAModalBox(TimerDriver& driver) {
    TimerRig rig(driver);
    bool first = true;
    int behind = -1;
    rig.start(20, [&] {
        rig.log += 'A';
        if (std::exchange(first, false)) {
            rig.log += '[';
            behind = 0;
            driver.showBox();
            behind = -1;
            rig.log += ']';
        }
    });
    rig.start(50, [&] {
        rig.log += 'B';
        if (behind >= 0 && ++behind == 2) {
            driver.closeBox();
        }
    });
    ASSERT_TRUE(rig.runUntilLogged(6));
    EXPECT_EQ(rig.log.substr(0, 6), "A[BB]A");
}

}  // namespace contract

// Instantiates the timer cases for a test fixture `Fixture` that has a `driver` member.
#define TIMER_CONTRACT_TESTS(Fixture)                                    \
    TEST_F(Fixture, TickDueDuringItsOwnHandlerComesOnceRightAfter) {     \
        contract::tickDueDuringItsOwnHandlerComesOnceRightAfter(driver); \
    }                                                                    \
    TEST_F(Fixture, StopDropsAWaitingTick) {                             \
        contract::stopDropsAWaitingTick(driver);                         \
    }                                                                    \
    TEST_F(Fixture, TicksGoOnBehindAModalBox) {                          \
        contract::ticksGoOnBehindAModalBox(driver);                      \
    }
