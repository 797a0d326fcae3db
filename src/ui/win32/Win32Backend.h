#pragma once

#include <memory>

#include "ui/Backend.h"

// The Win32 backend (wide-character APIs only). What it does, and nothing more:
//  - a main window with a fixed client area below the menu bar, system menu, minimise
//    and close boxes, a disabled maximise box, placed by the system; the icon comes
//    from the program's resources, not from the layer's picture of it;
//  - the client area presents the layer's frame from a top-down 32-bit DIB section,
//    the whole scene scaled as one to the monitor's DPI (and again when it changes);
//  - left-button presses (the class's double-clicks flagged), releases with the mouse
//    captured from press to release, menu commands and close requests go to the layer;
//  - precise periodic timers on worker threads whose ticks arrive as window messages,
//    so menus, message boxes and moving the window do not stop them;
//  - one line of text drawn into the frame with GDI, falling back to a Japanese UI face
//    where the asked-for face lacks the glyphs;
//  - modal message boxes (MessageBoxW) owned by the main window;
//  - the start-up request to show the window maximised or minimised is honoured.
// No Windows type appears in this header.
namespace ui::win32 {

class Win32Backend : public Backend {
  public:
    Win32Backend();
    ~Win32Backend() override;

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

    // For tests of this backend: the main window's HWND, once open.
    void* nativeWindow() const;

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace ui::win32
