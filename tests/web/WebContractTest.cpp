// The timer and text contract on the browser backend, in the page the game runs in. The
// page's message loop is the backend's own, run to the end for each case, so the browser's
// tests load the page anew for every case (PageReport.cpp).
#include <emscripten.h>

#include "TextContract.h"
#include "TimerContract.h"
#include "backends/web/WebBackend.h"

namespace {

// What the backend's loop awaits before its first event: the files and the Japanese face.
EM_ASYNC_JS(void, caseAwaitPageReady, (), { await WebPage.ready(); });

// The OK button of the box on top, pressed as the player presses it.
EM_JS(void, casePressesOk, (),
      { WebPage.boxes[WebPage.boxes.length - 1].querySelector(".ok").click(); });

// The browser backend, whose loop ends once the case's condition holds: what it hands the
// layer passes through here on its way to the case's rig.
class LoopUntil : public ui::web::WebBackend, private ui::BackendEvents {
  public:
    void connect(ui::BackendEvents& events) override {
        rig_ = &events;
        WebBackend::connect(*this);
    }
    bool runUntil(const std::function<bool()>& done) {
        done_ = done;
        if (!done()) {
            run();
        }
        return done();
    }

  private:
    ui::BackendEvents* rig_ = nullptr;
    std::function<bool()> done_;

    void timersDue() override {
        rig_->timersDue();
        if (done_ && done_()) {
            quit();
        }
    }
    void pressed(const ui::Press& press) override { rig_->pressed(press); }
    void released(const ui::Release& release) override { rig_->released(release); }
    void menuChosen(int command) override { rig_->menuChosen(command); }
    void closeRequested() override { rig_->closeRequested(); }
    ui::ComposedFrame compose(ui::Rect dirty, ui::TextLines text) override {
        return rig_->compose(dirty, text);
    }
};

class WebTimerDriver : public contract::TimerDriver {
  public:
    // The case's timers start once the page is ready, as the game's do, from its loop.
    WebTimerDriver() { caseAwaitPageReady(); }

    ui::Backend& backend() override { return web_; }
    bool runUntil(const std::function<bool()>& done) override { return web_.runUntil(done); }
    // A handler that keeps the thread: the worker's wake-ups wait in the page meanwhile.
    void busyFor(int ms) override {
        const double end = emscripten_get_now() + ms;
        while (emscripten_get_now() < end) {
        }
    }
    // The page's box cannot stop the thread: showMessageBox suspends the case's stack and
    // runs the loop on inside it between the page's events, until the box's closing comes
    // through the queue.
    void showBox() override {
        web_.showMessageBox({ui::MessageIcon::information, "box", "open", "OK"});
    }
    void closeBox() override { casePressesOk(); }

  private:
    LoopUntil web_;
};

class WebTimerContract : public testing::Test {
  protected:
    WebTimerDriver driver;
};

TIMER_CONTRACT_TESTS(WebTimerContract)

TEST(WebTextContract, TextStandsAtItsBox) {
    ui::web::WebBackend web;
    caseAwaitPageReady();
    contract::textStandsAtItsBox(web);
}

}  // namespace
