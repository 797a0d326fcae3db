#pragma once

#include <memory>
#include <string>

#include "seam/Backend.h"

// The Qt 6 Widgets backend. What it does, and nothing more:
//  [x] window    a main window with a fixed client area below the menu bar, minimise and
//                close boxes, no maximise; the application icon set once the first frame shows
//  [x] frame     the layer's frame presented, scaled as one on high-DPI screens, its pixels
//                even (ScaledFrame)
//  [x] input     left-button presses (Qt's double-click presses flagged), releases, Space
//                and Enter on the play field (which takes the focus first; Qt's auto-repeat
//                flag kept), menu commands, close requests
//  [x] timers    the layer's timers woken by one precise Qt timer, which goes on while a
//                menu is open, a box is shown or the window is minimised
//  [x] text      one line drawn into the frame, or on a high-DPI screen over the scaled frame
//                at the screen's resolution; the faces its product names opened once the
//                first frame is shown
//  [x] access    the play field shown to assistive technology (AT-SPI on Linux) as one
//                element with the layer's name, whose text is the line last announced
//                (AccessibleField)
//  [x] boxes     modal message boxes centred on the screen, Ctrl+C copying one
//  [ ] start-up  no request to show the window maximised or minimised is read
//  [x] path      the name the program was started under
//  Not here: deciding anything the layer decides; no Qt type in this header.
namespace ui::qt {

class QtBackend : public Backend {
  public:
    QtBackend();
    ~QtBackend() override;

    // Has the faces that `characters` in `font` need opened once the first frame is shown,
    // before any of them is drawn.
    void openFacesFor(const Font& font, std::string characters);

    void connect(BackendEvents& events) override;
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

    // For tests of this backend: the native main window, once open.
    void* nativeWindow() const;

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace ui::qt
