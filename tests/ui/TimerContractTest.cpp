// The timer contract on the headless backend, on its virtual clock.
#include "TimerContract.h"
#include "backends/headless/HeadlessBackend.h"

namespace {

class HeadlessTimerDriver : public contract::TimerDriver {
  public:
    HeadlessTimerDriver() { headless_.run(); }

    ui::Backend& backend() override { return headless_; }
    bool runUntil(const std::function<bool()>& done) override {
        // Steps one virtual millisecond at a time, so the clock stops at the first one where done
        // holds; if it holds already, no time passes. Gives up after 10,000 steps.
        for (int ms = 0; ms < 10'000 && !done(); ++ms) {
            headless_.advance(1);
        }
        return done();
    }
    void busyFor(int ms) override { headless_.busyFor(ms); }
    void showBox() override {
        bool closed = false;
        closing_ = &closed;
        headless_.answerBox = [&](const ui::MessageBoxDescription&) {
            // Only closeBox ends this loop, and the call must come from what advance runs, such as
            // a tick, because the loop keeps the thread.
            while (!closed) {
                headless_.advance(1);
            }
        };
        headless_.showMessageBox(ui::MessageBoxDescription{});
    }
    void closeBox() override { *closing_ = true; }

  private:
    ui::headless::HeadlessBackend headless_;
    // Points at showBox's local flag, so closeBox may be called only while showBox runs.
    bool* closing_ = nullptr;
};

class HeadlessTimerContract : public testing::Test {
  protected:
    HeadlessTimerDriver driver;
};

TIMER_CONTRACT_TESTS(HeadlessTimerContract)

}  // namespace
