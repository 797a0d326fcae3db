// The timer and text contract on the browser backend, in the page the game runs in. The
// page's message loop is the backend's own, run to the end for each case, so the browser's
// tests load the page anew for every case (PageReport.cpp).
#include <emscripten.h>

#include <cstdlib>

#include "ScaleContract.h"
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

// The page's side of the scale cases: its scale, its canvas read back, and presses given
// as the browser gives a mouse's, at the middle of a device pixel.
EM_JS(double, caseDeviceScale, (), { return WebPage.deviceScale; });

EM_JS(double, caseScaleAskedFor, (),
      { return Number(new URLSearchParams(location.search).get("scale") || 1); });

EM_JS(int, caseCanvasWidth, (), { return document.getElementById("client").width; });

EM_JS(int, caseCanvasHeight, (), { return document.getElementById("client").height; });

EM_JS(void, caseReadCanvas, (std::uint32_t * pixels), {
    const canvas = document.getElementById("client");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 0; i < canvas.width * canvas.height; ++i) {
        HEAPU32[(pixels >> 2) + i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
    }
});

EM_JS(void, caseClick, (int x, int y), {
    const canvas = document.getElementById("client");
    const box = canvas.getBoundingClientRect();
    const perCssPixel = canvas.width / box.width;
    const at = {
        clientX : box.left + (x + 0.5) / perCssPixel,
        clientY : box.top + (y + 0.5) / perCssPixel,
        button : 0,
        pointerId : 1,
        pointerType : "mouse",
        isPrimary : true,
        bubbles : true
    };
    canvas.dispatchEvent(new PointerEvent("pointerdown", at));
    canvas.dispatchEvent(new PointerEvent("pointerup", at));
});

EM_JS(void, caseWakeTheLoop, (), { WebPage.enqueue([ WebPage.woken, 0, 0, 0 ]); });

EM_JS(int, caseQueueEmpty, (), { return WebPage.queue.length ? 0 : 1; });

// The page's loop runs once, to its end, in each case: settling runs it until what was
// queued (the first frame, the presses) has been handled, up to a wake-up queued behind.
class WebScaleDriver : public contract::ScaleDriver {
  public:
    WebScaleDriver() {
        caseAwaitPageReady();
        application_.Initialize();
        form_ = &application_.CreateForm<contract::ScaleForm>();
    }

    const contract::ScaleForm& form() const { return *form_; }

    ui::Backend& backend() override { return web_; }
    double scale() override { return caseDeviceScale(); }

    ui::Picture shown() override {
        settle();
        const int width = caseCanvasWidth();
        const int height = caseCanvasHeight();
        ui::Picture picture{width, height,
                            ui::PixelBuffer(static_cast<std::size_t>(width) * height)};
        caseReadCanvas(picture.pixels.data());
        return picture;
    }

    void click(ui::Point devicePixel) override { caseClick(devicePixel.x, devicePixel.y); }

    void settle() override {
        caseWakeTheLoop();
        web_.runUntil([] { return caseQueueEmpty() != 0; });
    }

  private:
    LoopUntil web_;
    ui::Application application_{web_};
    contract::ScaleForm* form_ = nullptr;
};

TEST(WebScale, TheBrowserGivesTheScaleAskedFor) {
    WebScaleDriver driver;
    EXPECT_EQ(driver.scale(), caseScaleAskedFor());
    const ui::Picture shown = driver.shown();
    EXPECT_EQ(shown.width, std::lround(640 * driver.scale()));
    EXPECT_EQ(shown.height, std::lround(480 * driver.scale()));
}

TEST(WebScale, PicturesAreEven) {
    WebScaleDriver driver;
    contract::picturesAreEven(driver);
}

TEST(WebScale, LineIsTheFacesOwnAtTheDevicesSize) {
    WebScaleDriver driver;
    contract::lineIsTheFacesOwnAtTheDevicesSize(driver);
}

TEST(WebScale, PressesLandOnTheScenePixelUnderThem) {
    WebScaleDriver driver;
    contract::pressesLandOnTheScenePixelUnderThem(driver, driver.form());
}

}  // namespace
