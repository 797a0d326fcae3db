#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "seam/Backend.h"
#include "seam/ScaledScene.h"

// The browser backend (Emscripten). What it does, and nothing more:
//  [x] window    a canvas of the client size, the caption the page's title, the icon its
//                favicon, and a menu bar in HTML with its Alt keys; canvas and menu bar
//                scaled as one to fit the page, phones included
//  [x] frame     the layer's frame presented, changed rectangles only, on a canvas of the
//                screen's own pixels: at any scale but 1 scaled evenly (ScaledScene)
//  [x] input     presses of the left button, of every finger and of pens, with their
//                times and pointers (the browser's click count is not used: the layer
//                tells double-clicks), each pointer's release wherever it has gone, Space and
//                Enter on the focused canvas (the browser's repetitions flagged), menu
//                commands
//  [x] timers    wake-ups for the layer's timers from a worker's clock, which a hidden tab
//                does not slow down as it does the page's own timers
//  [x] text      one line rasterised by the browser in a Japanese web face: into the frame
//                at a scale of 1, at any other over the scaled frame at the device's size
//  [x] access    the canvas an image with the layer's name, focused once the first frame
//                shows; the line last announced in a polite status region beside it
//  [x] boxes     modal HTML dialogs, the message loop running on inside them until they
//                close, Ctrl+C copying a box
//  [x] start-up  files served beside the page copied into the file system, and the web face
//                loaded, before the first event; what a server answers in place of a file
//                is no file, and a file it does not answer for in time cannot be opened
//  [x] path      the page's script
//  Not here: deciding anything the layer decides; no close request (a page cannot close
//  its tab). The page (WebPage.js) queues events; the message loop here waits for them,
//  as a desktop loop does, so the page never calls into the game while it is paused.
namespace ui::web {

class WebBackend : public Backend {
  public:
    // Has each file (a path relative to the page) copied from the server into the file
    // system under the same relative name, once the first frame is shown; the loop waits
    // for them before its first event. A file the server does not have stays absent; one
    // it does not answer for in time fails to open as timed out.
    void fetchFiles(const std::vector<std::string>& paths);

    void connect(BackendEvents& events) override { events_ = &events; }
    void openWindow(const WindowDescription& window) override;
    void invalidate(Rect area) override;
    Moment now() const override;
    void wakeAt(std::optional<Moment> due) override;
    double textWidth(const std::string& text, const Font& font) override;
    void drawText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                  const Font& font) override;
    void showMessageBox(const MessageBoxDescription& box) override;
    void announce(const std::string& text) override;
    void run() override;
    void quit() override;
    std::filesystem::path executablePath() const override;

    // What the page queues; the layout is shared with WebPage.js.
    struct Event {
        std::int32_t kind;
        std::int32_t a;
        std::int32_t b;
        PointerId pointer;  // of a press or release
        Moment at;          // of a press, on the page's clock
    };

  private:
    BackendEvents* events_ = nullptr;
    Rect client_;
    Rect dirty_;
    bool running_ = false;
    int modalDepth_ = 0;
    PixelBuffer pixels_;                    // a changed rectangle on its way to the canvas
    std::vector<std::uint8_t> textPixels_;  // a line of text from the browser
    std::optional<ScaledScene> scaled_;     // how the scene is scaled, at any scale but 1

    Event nextEvent();
    void handle(const Event& event);
    void present();
    void presentAsIs(Rect area);
    void presentScaled(Rect area, double scale);
};

}  // namespace ui::web
