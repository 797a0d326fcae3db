// How evenly the Qt backend's timers tick: the flight's 20 ms timer and the countdown's
// 1000 ms timer run for ten seconds beside two plain precise QTimers of each interval in
// the same event loop (the second, the first's A/A pair), started a half and a quarter
// of an interval later so that their ticks never collide. For each, the time from the
// start to the last tick against the same count of the QTimers' ticks.
// Run: build-bench/bench/timer_spacing [seconds]
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Rows.h"
#include "backends/qt/QtBackend.h"
#include "ui/TimerSchedule.h"

namespace {

using Clock = std::chrono::steady_clock;

class TickRecorder : public ui::BackendEvents {
  public:
    explicit TickRecorder(ui::Backend& backend)
        : schedule(backend, [this](int timer) { tick(timer); }), backend_(backend) {}

    std::map<int, std::vector<Clock::time_point>> ticks;
    int stopTimer = 0;

    // The timers are the layer's, kept as the game's are.
    ui::TimerSchedule schedule;

    void timersDue() override { schedule.wake(); }
    void tick(int timer) {
        if (timer == stopTimer) {
            backend_.quit();
            return;
        }
        ticks[timer].push_back(Clock::now());
    }
    void pressed(const ui::Press&) override {}
    void released(const ui::Release&) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
    ui::ComposedFrame compose(ui::Rect, ui::TextLines) override { return {frame_, {}}; }

  private:
    ui::Backend& backend_;
    ui::Picture frame_;
};

// A plain precise QTimer, for reference.
struct ReferenceTimer {
    QTimer timer;
    Clock::time_point start;
    std::vector<Clock::time_point> ticks;

    ReferenceTimer(int interval, int delay) {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(interval);
        QObject::connect(&timer, &QTimer::timeout, [this] { ticks.push_back(Clock::now()); });
        QTimer::singleShot(delay, Qt::PreciseTimer, [this] {
            start = Clock::now();
            timer.start();
        });
    }
};

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(int interval, Clock::time_point start, const std::vector<Clock::time_point>& ours,
            const ReferenceTimer& reference, const ReferenceTimer& again) {
    const std::size_t count = std::min({ours.size(), reference.ticks.size(), again.ticks.size()});
    if (count == 0) {
        return;
    }
    const auto lastTick = [count](const ReferenceTimer& timer) {
        return millis(timer.ticks[count - 1] - timer.start);
    };
    bench::printRow(std::to_string(interval) + " ms timer: " + std::to_string(count) +
                        " ticks, start to last (" + std::to_string(interval * count) + " due)",
                    millis(ours[count - 1] - start), "QTimer, precise", lastTick(reference), "ms",
                    "-", bench::SameTwice{lastTick(reference), lastTick(again)});
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    ui::qt::QtBackend backend;
    TickRecorder recorder(backend);
    backend.connect(recorder);
    ui::WindowDescription window{"timer spacing", 64, 64, {}, {}, {}, 0};
    backend.openWindow(window);
    const auto start = Clock::now();
    const int flight = recorder.schedule.start(20);
    const int countdown = recorder.schedule.start(1000);
    ReferenceTimer flightReference(20, 10);
    ReferenceTimer flightAgain(20, 5);
    ReferenceTimer countdownReference(1000, 500);
    ReferenceTimer countdownAgain(1000, 250);
    recorder.stopTimer = recorder.schedule.start(seconds * 1000 + 600);
    backend.run();
    report(20, start, recorder.ticks[flight], flightReference, flightAgain);
    report(1000, start, recorder.ticks[countdown], countdownReference, countdownAgain);
}
