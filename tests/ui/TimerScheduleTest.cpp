// The schedule when the backend refuses a wake-up: no timer stops, no tick that came due is
// lost, and each run of refusals is reported once.
#include <gtest/gtest.h>

#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "seam/Errors.h"
#include "ui/TimerSchedule.h"

namespace {

// The application's side, without its box: a refusal the schedule reports reaches the test.
class Wakeups : public ui::BackendEvents {
  public:
    explicit Wakeups(ui::headless::HeadlessBackend& backend)
        : schedule(backend, [this](int timer) { log += timer == a ? 'A' : 'B'; }) {
        backend.connect(*this);
        backend.run();
    }

    ui::TimerSchedule schedule;
    std::string log;
    int a = 0;

    void timersDue() override { schedule.wake(); }
    void pressed(const ui::Press&) override {}
    void released(const ui::Release&) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
    ui::ComposedFrame compose(ui::Rect, ui::TextLines) override { return {frame_, {}}; }

  private:
    ui::Picture frame_;
};

// A and B both fall due at 10 while the backend has no timer to give: both still tick,
// the refusal comes once, and once the backend gives timers again both go on.
TEST(TimerSchedule, RefusedWakeUpLosesNoDueTickAndIsReportedOnce) {
    ui::headless::HeadlessBackend backend;
    Wakeups w(backend);
    w.a = w.schedule.start(10);
    w.schedule.start(10);
    backend.timersExhausted = true;
    EXPECT_THROW(backend.advance(10), ui::NoTimerLeft);
    EXPECT_EQ(w.log, "AB");
    EXPECT_NO_THROW(w.schedule.keepAwake());  // still refused, but already reported
    backend.advance(100);
    EXPECT_EQ(w.log, "AB");

    backend.timersExhausted = false;
    w.schedule.keepAwake();
    // The ticks due meanwhile come once, at once; then every 10 ms from there.
    backend.advance(0);
    EXPECT_EQ(w.log, "ABAB");
    backend.advance(10);
    EXPECT_EQ(w.log, "ABABAB");
}

// Stopping a timer never fails; the wake-up the others then need is asked for again.
TEST(TimerSchedule, StopWhileRefusedStopsAndTheOthersGoOnLater) {
    ui::headless::HeadlessBackend backend;
    Wakeups w(backend);
    w.a = w.schedule.start(10);
    const int b = w.schedule.start(25);
    backend.timersExhausted = true;
    EXPECT_NO_THROW(w.schedule.stop(w.a));
    EXPECT_THROW(w.schedule.keepAwake(), ui::NoTimerLeft);
    backend.timersExhausted = false;
    w.schedule.keepAwake();
    backend.advance(25);
    EXPECT_EQ(w.log, "B");
    w.schedule.stop(b);
}

}  // namespace
