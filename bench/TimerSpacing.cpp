// How evenly the Qt backend's timers tick: starts the flight's 20 ms timer and the
// countdown's 1000 ms timer, lets them run, and prints how far each tick strayed from its
// due time. Run by hand: build/bench/timer_spacing [seconds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "ui/qt/QtBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

class TickRecorder : public ui::BackendEvents {
  public:
    explicit TickRecorder(ui::Backend& backend) : backend_(backend) {}

    std::map<int, std::vector<Clock::time_point>> ticks;
    int stopTimer = 0;

    void timerTicked(int timer) override {
        if (timer == stopTimer) {
            backend_.quit();
            return;
        }
        ticks[timer].push_back(Clock::now());
    }
    void pressed(ui::Point, bool) override {}
    void released(ui::Point) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
    const ui::Picture& compose(ui::Rect) override { return frame_; }

  private:
    ui::Backend& backend_;
    ui::Picture frame_;
};

void report(const char* name, int interval, Clock::time_point start,
            const std::vector<Clock::time_point>& ticks) {
    double worst = 0;
    double total = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const auto due = start + std::chrono::milliseconds(interval * static_cast<int>(i + 1));
        const double late = std::chrono::duration<double, std::milli>(ticks[i] - due).count();
        worst = std::max(worst, std::abs(late));
        total += late;
    }
    std::printf("%-9s %5d ms: %4zu ticks, mean drift %+.2f ms, worst %.2f ms from due\n", name,
                interval, ticks.size(), ticks.empty() ? 0.0 : total / ticks.size(), worst);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    ui::qt::QtBackend backend;
    TickRecorder recorder(backend);
    backend.connect(recorder);
    const auto start = Clock::now();
    const int flight = backend.startTimer(20);
    const int countdown = backend.startTimer(1000);
    recorder.stopTimer = backend.startTimer(seconds * 1000 + 10);
    ui::WindowDescription window{"timer spacing", 64, 64, {}, {}};
    backend.openWindow(window);
    backend.run();
    report("flight", 20, start, recorder.ticks[flight]);
    report("countdown", 1000, start, recorder.ticks[countdown]);
}
