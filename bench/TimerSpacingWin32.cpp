// How evenly the Win32 backend's timers tick, on Windows or under Wine: the flight's 20 ms
// timer and the countdown's 1000 ms timer run for ten seconds. For each: the ticks, their
// mean interval, the time from the start to the last tick against when it was due, and the
// ticks lost (a gap of one and a half intervals or more) or doubled (under half of one);
// then, as rows for bench/run, the time from the start to the last tick against when that
// tick was due.
// The timers start from the loop, once the window is up: showing it first can stall the
// loop for seconds under Wine. Run: wine64 build-windows-x64/bench/timer_spacing.exe [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Rows.h"
#include "backends/win32/Win32Backend.h"
#include "ui/TimerSchedule.h"

namespace {

using Clock = std::chrono::steady_clock;

class TickRecorder : public ui::BackendEvents {
  public:
    TickRecorder(ui::Backend& backend, int seconds)
        : schedule(backend, [this](int timer) { tick(timer); }),
          backend_(backend),
          seconds_(seconds) {}

    std::map<int, std::vector<Clock::time_point>> ticks;
    Clock::time_point start;
    int startTimer = 0;
    int flight = 0;
    int countdown = 0;
    int stopTimer = 0;

    // The timers are the layer's, kept as the game's are.
    ui::TimerSchedule schedule;

    void timersDue() override { schedule.wake(); }
    void tick(int timer) {
        if (timer == startTimer) {
            schedule.stop(startTimer);
            start = Clock::now();
            flight = schedule.start(20);
            countdown = schedule.start(1000);
            stopTimer = schedule.start(seconds_ * 1000 + 10);
            return;
        }
        if (timer == stopTimer) {
            stopped_ = true;
            backend_.quit();
        }
        // Quitting hides the window, which under Wine can hold the loop for seconds.
        if (!stopped_) {
            ticks[timer].push_back(Clock::now());
        }
    }
    void pressed(const ui::Press&) override {}
    void released(const ui::Release&) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
    ui::ComposedFrame compose(ui::Rect, ui::TextLines) override { return {frame_, {}}; }

  private:
    ui::Backend& backend_;
    int seconds_;
    bool stopped_ = false;
    ui::Picture frame_;
};

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(int interval, Clock::time_point start, const std::vector<Clock::time_point>& ticks) {
    if (ticks.size() < 2) {
        std::printf("%4d ms timer: %zu ticks\n", interval, ticks.size());
        return;
    }
    int lost = 0;
    int doubled = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double gap = millis(ticks[i] - ticks[i - 1]);
        lost += gap >= 1.5 * interval ? static_cast<int>(gap / interval + 0.5) - 1 : 0;
        doubled += gap < 0.5 * interval ? 1 : 0;
    }
    const double mean =
        millis(ticks.back() - ticks.front()) / static_cast<double>(ticks.size() - 1);
    std::printf(
        "%4d ms timer: %zu ticks, mean interval %.3f ms, start to last %.1f ms "
        "(%zu due), %d lost, %d doubled\n",
        interval, ticks.size(), mean, millis(ticks.back() - start),
        static_cast<std::size_t>(interval) * ticks.size(), lost, doubled);
    const std::string count = std::to_string(ticks.size());
    bench::printRow("Windows build under Wine: " + std::to_string(interval) + " ms timer, " +
                        count + " ticks, start to last",
                    millis(ticks.back() - start), "when the last tick was due",
                    static_cast<double>(interval) * static_cast<double>(ticks.size()), "ms");
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    ui::win32::Win32Backend backend;
    TickRecorder recorder(backend, seconds);
    backend.connect(recorder);
    ui::WindowDescription window{"timer spacing", 64, 64, {}, {}, {}, 0};
    backend.openWindow(window);
    recorder.startTimer = recorder.schedule.start(100);
    backend.run();
    report(20, recorder.start, recorder.ticks[recorder.flight]);
    report(1000, recorder.start, recorder.ticks[recorder.countdown]);
}
