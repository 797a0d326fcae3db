// The game in its Qt window, played through one attempt by the program itself: the title,
// a hundred counted clicks, the countdown, the flight and the result. Measures the CPU
// per click and per flight tick, the slowest handler with the composition it caused, the
// first and later message-line text draws, and the wake-ups while idle at the title and
// at the result. bench/baseline/ReferenceSession.cpp measures the same of a plain Qt
// widget. Run from the folder holding cg/, under an X server, the window's left edge at
// LEFT on the screen (0 if not given): play_session [LEFT]
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Driving.h"
#include "Rows.h"
#include "Unit12.h"
#include "backends/qt/QtBackend.h"
#include "game/Texts.h"

namespace {

constexpr int countedClicks = 100;
constexpr int idleMillis = 2000;
constexpr int settleMillis = 500;
const QPoint onTheField(100, 300);

// Sits between the Qt backend and the application and times what passes.
class TimedEvents : public ui::BackendEvents {
  public:
    ui::BackendEvents* inner = nullptr;
    int composed = 0;
    int ticks = 0;
    // ms, with the composition that followed it: on the wall clock, and in CPU time, which
    // a busy machine's other work does not add to
    double slowestHandler = 0;
    double slowestHandlerCpu = 0;

    void pressed(const ui::Press& press) override {
        time([&] { inner->pressed(press); });
    }
    void released(const ui::Release& release) override {
        time([&] { inner->released(release); });
    }
    void keyPressed(ui::Key key, bool repeat) override {
        time([&] { inner->keyPressed(key, repeat); });
    }
    void menuChosen(int command) override {
        time([&] { inner->menuChosen(command); });
    }
    void closeRequested() override { inner->closeRequested(); }
    void firstFrameShown() override { inner->firstFrameShown(); }
    // Each wake-up of the game's timers ticks one of them, or both at once.
    void timersDue() override {
        ++ticks;
        time([&] { inner->timersDue(); });
    }
    ui::ComposedFrame compose(ui::Rect dirty, ui::TextLines text) override {
        const double start = bench::wallMillis();
        const double cpuStart = bench::threadCpuMillis();
        const ui::ComposedFrame frame = inner->compose(dirty, text);
        slowestHandler = std::max(slowestHandler, pending_ + bench::wallMillis() - start);
        slowestHandlerCpu =
            std::max(slowestHandlerCpu, pendingCpu_ + bench::threadCpuMillis() - cpuStart);
        pending_ = 0;
        pendingCpu_ = 0;
        ++composed;
        return frame;
    }

  private:
    double pending_ = 0;
    double pendingCpu_ = 0;

    template <class F>
    void time(F&& handler) {
        const double start = bench::wallMillis();
        const double cpuStart = bench::threadCpuMillis();
        handler();
        pending_ += bench::wallMillis() - start;
        pendingCpu_ += bench::threadCpuMillis() - cpuStart;
        slowestHandler = std::max(slowestHandler, pending_);
        slowestHandlerCpu = std::max(slowestHandlerCpu, pendingCpu_);
    }
};

// The Qt backend with its text drawing timed.
class TimedBackend : public ui::Backend {
  public:
    ui::qt::QtBackend qt;
    TimedEvents events;
    std::vector<double> textDraws;  // ms

    void connect(ui::BackendEvents& application) override {
        events.inner = &application;
        qt.connect(events);
    }
    void openWindow(const ui::WindowDescription& window) override { qt.openWindow(window); }
    void invalidate(ui::Rect area) override { qt.invalidate(area); }
    ui::Moment now() const override { return qt.now(); }
    void wakeAt(std::optional<ui::Moment> due) override { qt.wakeAt(due); }
    double textWidth(const std::string& text, const ui::Font& font) override {
        return qt.textWidth(text, font);
    }
    void drawText(ui::Picture& frame, ui::Baseline baseline, ui::Rect clip, const std::string& text,
                  const ui::Font& font) override {
        const double start = bench::wallMillis();
        qt.drawText(frame, baseline, clip, text, font);
        textDraws.push_back(bench::wallMillis() - start);
    }
    void showMessageBox(const ui::MessageBoxDescription& box) override { qt.showMessageBox(box); }
    void announce(const std::string& text) override { qt.announce(text); }
    void run() override { qt.run(); }
    void quit() override { qt.quit(); }
    std::filesystem::path executablePath() const override { return qt.executablePath(); }
};

void play(TimedBackend& backend, const TForm12& form) {
    auto& field = *static_cast<QMainWindow*>(backend.qt.nativeWindow())->centralWidget();
    const auto scene = [&] { return form.integers().scene; };
    bench::waitUntil([&] { return backend.events.composed > 0; });
    bench::idleWakeupsPerSecond(settleMillis);  // what follows the first frame
    const double idleAtTitle = bench::idleWakeupsPerSecond(idleMillis);
    backend.events.slowestHandler = 0;
    backend.events.slowestHandlerCpu = 0;

    bench::click(field, onTheField);
    bench::click(field, onTheField);
    const double clicksStart = bench::processCpuMillis();
    for (int i = 0; i < countedClicks; ++i) {
        bench::click(field, onTheField);
    }
    const double cpuPerClick = (bench::processCpuMillis() - clicksStart) / countedClicks;

    bench::waitUntil([&] { return scene() == game::throwing; });
    const int ticksBefore = backend.events.ticks;
    const double flightStart = bench::processCpuMillis();
    bench::waitUntil([&] { return scene() == game::result; });
    const double cpuPerTick =
        (bench::processCpuMillis() - flightStart) / (backend.events.ticks - ticksBefore);
    const double idleAtResult = bench::idleWakeupsPerSecond(idleMillis);

    const auto& draws = backend.textDraws;
    if (!draws.empty()) {
        bench::printMeasure("first message-line text draw", draws.front(), "ms");
        std::vector<double> later(draws.begin() + 1, draws.end());
        std::sort(later.begin(), later.end());
        if (!later.empty()) {
            bench::printMeasure("later text draws (median)", later[later.size() / 2], "ms");
        }
    }
    bench::printMeasure("slowest handler with its composition, from the first click (CPU)",
                        backend.events.slowestHandlerCpu, "ms CPU", "value<=2");
    bench::printMeasure("slowest handler with its composition, from the first click (wall)",
                        backend.events.slowestHandler, "ms");
    bench::printMeasure("CPU per counted click", cpuPerClick, "ms CPU", "ratio<=1");
    bench::printMeasure("CPU per flight tick", cpuPerTick, "ms CPU", "ratio<=1");
    bench::printMeasure("wake-ups while idle at the title", idleAtTitle, "per s");
    bench::printMeasure("wake-ups while idle at the result", idleAtResult, "per s");
}

}  // namespace

int main(int argc, char** argv) {
    TimedBackend backend;
    ui::Application application(backend);
    application.Initialize();
    auto& form = application.CreateForm<TForm12>();
    // As the product does (src/qt/main.cpp).
    backend.qt.openFacesFor(form.Label1->font(), game::texts::messageLineCharacters());
    // Placed, so that another session played at the same time never covers it.
    static_cast<QWidget*>(backend.qt.nativeWindow())->move(argc > 1 ? std::atoi(argv[1]) : 0, 0);
    QTimer::singleShot(0, [&] {
        play(backend, form);
        application.Terminate();
    });
    application.Run();
    return 0;
}
