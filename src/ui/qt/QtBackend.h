#pragma once

#include <memory>

#include "ui/Backend.h"

// The Qt 6 Widgets backend. What it does, and nothing more:
//  - a main window with a fixed client area below the menu bar, minimise and close
//    boxes, no maximise, the application icon;
//  - the client area presents the layer's frame, scaled as one on high-DPI screens;
//  - left-button presses (double-click presses flagged), releases, menu commands and
//    close requests go to the layer;
//  - precise periodic timers, which go on while a menu is open, a box is shown or the
//    window is minimised;
//  - one line of text drawn into the frame;
//  - modal message boxes centred on the screen.
// No Qt type appears in this header.
namespace ui::qt {

class QtBackend : public Backend {
  public:
    QtBackend();
    ~QtBackend() override;

    void connect(BackendEvents& events) override;
    void openWindow(const WindowDescription& window) override;
    void invalidate(Rect area) override;
    int startTimer(int intervalMs) override;
    void stopTimer(int timer) override;
    void drawText(Picture& frame, Rect box, Rect clip, const std::string& text,
                  const Font& font) override;
    void showMessageBox(const MessageBox& box) override;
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
