#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "seam/Backend.h"

namespace ui::headless {

// A backend without a window, for tests. What it does, and nothing more:
//  [ ] window    none: the description is kept for the test to read
//  [x] frame     the composed frame, for the test to read
//  [x] input     presses at the clock's time (left to the layer's double-click rule, or
//                with a system's word as the test says), of one pointer or of several,
//                releases at coordinates and menu commands by caption, keys, all dropped
//                while a box is open; close requests
//  [x] timers    a virtual clock, advanced by the test, that wakes the layer when it asks
//  [ ] text      none drawn: each line is recorded with its box and font
//  [x] access    the texts announced, recorded
//  [x] boxes     answered by the test, which may advance the clock meanwhile, as a modal
//                loop goes on waking the layer
//  [ ] start-up  nothing to prepare
//  [x] path      a fixed one
//  Not here: deciding anything the layer decides; no wall clock.
class HeadlessBackend : public Backend {
  public:
    struct TextDraw {
        Baseline baseline;
        Rect clip;
        std::string text;
        Font font;
    };

    // Answers each message box; may advance the clock meanwhile, as a modal loop goes on
    // waking the layer. Without one, boxes close at once.
    std::function<void(const MessageBoxDescription&)> answerBox;
    std::vector<MessageBoxDescription> boxesShown;
    std::vector<TextDraw> textDraws;
    std::vector<Rect> invalidated;
    std::vector<std::string> announced;
    bool timersExhausted = false;

    // Input, as the window system would deliver it, at the clock's time. Play-field input
    // is dropped while a modal box is open. A press comes as from a system that leaves
    // double-clicks to the layer, or with a system's word on it; without a pointer named,
    // of the one mouse.
    void press(Point where);
    void press(Point where, bool secondOfDoubleClick);
    void press(PointerId pointer, Point where);
    void release(Point where);
    void release(PointerId pointer, Point where);
    void click(Point where);
    void key(Key key, bool repeat = false);
    void chooseMenu(const std::string& caption);
    void requestClose();

    // Runs the clock forward, waking the layer whenever it asked to be on the way.
    void advance(int ms);
    // Runs the clock forward and wakes nothing, as a handler keeping the thread busy.
    void busyFor(int ms) { now_ += ms; }

    const Picture& frame();
    const WindowDescription& window() const { return window_; }
    bool running() const { return running_; }
    bool modal() const { return modalDepth_ > 0; }
    bool wakeUpAsked() const { return wake_.has_value(); }

    void connect(BackendEvents& events) override { events_ = &events; }
    void openWindow(const WindowDescription& window) override { window_ = window; }
    void invalidate(Rect area) override { invalidated.push_back(area); }
    Moment now() const override { return now_; }
    // Throws NoTimerLeft while `timersExhausted`.
    void wakeAt(std::optional<Moment> due) override;
    // Every character an em wide, as a Japanese face draws kana.
    double textWidth(const std::string& text, const Font& font) override;
    void drawText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                  const Font& font) override;
    void showMessageBox(const MessageBoxDescription& box) override;
    void announce(const std::string& text) override { announced.push_back(text); }
    void run() override { running_ = true; }
    void quit() override;
    std::filesystem::path executablePath() const override { return "/opt/games/pokutara"; }

  private:
    BackendEvents* events_ = nullptr;
    WindowDescription window_;
    std::optional<Moment> wake_;
    Moment now_ = 0;
    int modalDepth_ = 0;
    bool running_ = false;
};

}  // namespace ui::headless
