#pragma once

#include <memory>

#include "seam/Backend.h"

// The Win32 backend (wide-character APIs only), the window in this pair and the rest in
// files of their own. What it does, and nothing more:
//  [x] window    a main window with a fixed client area below the menu bar, system menu,
//                minimise and close boxes, a disabled maximise box, placed by the system;
//                the icon from the program's resources, not the layer's picture of it
//  [x] frame     the layer's frame presented from a top-down 32-bit DIB section (DibCanvas),
//                the whole scene scaled as one to the monitor's DPI, and again when it
//                changes, its pixels even (ScaledScene)
//  [x] input     left-button presses (the class's double-clicks flagged), releases with the
//                mouse captured from press to release, Space and Enter (a held key's
//                repetitions flagged), menu commands, close requests
//  [x] timers    the layer's timers woken by one precise timer on a worker thread
//                (PreciseTimer) whose wake-ups arrive as window messages, so menus, boxes
//                and moving the window do not stop them
//  [x] text      one line drawn with GDI (GdiText), falling back to a Japanese UI face where
//                the asked-for face lacks the glyphs: into the frame at 96 DPI, at any other
//                DPI over the scaled scene with the face at the device's size
//  [x] access    the client area shown to MSAA as one element with the layer's name whose
//                value is the line last announced, each change a value-change event
//                (AccessibleField)
//  [x] boxes     modal message boxes (MessageBoxW) owned by the main window
//  [x] start-up  the request to show the window maximised or minimised is honoured
//  [x] path      the executable's own path, from the system
//  Not here: deciding anything the layer decides; no Windows type in this header.
namespace ui::win32 {

class Win32Backend : public Backend {
  public:
    Win32Backend();
    ~Win32Backend() override;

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

    // For tests of this backend: the main window's HWND, once open.
    void* nativeWindow() const;

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace ui::win32
