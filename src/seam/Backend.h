#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "seam/Geometry.h"
#include "seam/Picture.h"

// The seam to the window system. The component layer decides everything about the
// game's window; a backend only opens it, draws what it is given and reports input.
namespace ui {

struct MenuEntry {
    int command = 0;      // reported back by menuChosen; 0 for a drop-down
    std::string caption;  // with its access key marked by '&'
    std::vector<MenuEntry> children;
};

struct Font {
    std::string family;
    int pixelHeight = 0;
    bool bold = false;
    std::uint32_t colour = 0;  // 0x00RRGGBB
};

struct WindowDescription {
    std::string caption;
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<MenuEntry> menuBar;
    std::span<const std::uint8_t> iconPng;
    // What assistive technology calls the client area, which takes the keyboard's focus.
    std::string fieldName;
    // The form's own colour, 0x00RRGGBB: for whatever part of the window the client area
    // does not cover.
    std::uint32_t colour = 0;
};

// A line of text as the layer placed it, in client pixels: standing on `baseline`, clipped
// to `clip`.
struct PlacedText {
    Baseline baseline;
    Rect clip;
    std::string text;
    Font font;
};

// Where compose puts the lines of text: into the picture, or apart from it for a backend
// that shows the client area at a scale of its own and rasterises them at the screen's.
enum class TextLines { inPicture, apart };

// The client area as composed: its picture, and the lines of text asked for apart that
// meet the area asked for, bottom to top, each clipped to its own box. A backend draws
// them over what it presents of the picture, and only there. Text is the top of the
// stacking order, so nothing is drawn over the lines.
struct ComposedFrame {
    const Picture& picture;
    std::span<const PlacedText> textApart;
};

// A moment on a backend's steady clock, in milliseconds from an origin of its own.
using Moment = double;

// Which mouse, finger or pen a press or release is of. A system with one pointer gives
// every press and release the same.
using PointerId = int;

// A left-button, finger or pen press.
struct Press {
    Point where;
    Moment at = 0;  // on a steady clock of the system's, for telling double-clicks
    // Where the system itself tells the second press of a double-click, its word; without
    // it the layer decides.
    std::optional<bool> secondOfDoubleClick;
    PointerId pointer = 0;
};

// The end of the press by the same pointer.
struct Release {
    Point where;
    PointerId pointer = 0;
};

// The keys the layer acts on (either Enter key is `enter`); a backend leaves every other
// key to its system.
enum class Key { space, enter };

enum class MessageIcon { information, error };

struct MessageBoxDescription {
    MessageIcon icon = MessageIcon::information;
    std::string caption;
    std::string text;
    std::string button;  // the one button, both default and cancel
};

// What Ctrl+C in a box puts on the clipboard: its caption, text and button between rules,
// lines ended by "\n". The layer's rule, for every backend's box.
std::string clipboardText(const MessageBoxDescription& box);

// What the layer offers the backend: one entry point per kind of native event.
class BackendEvents {
  public:
    virtual ~BackendEvents() = default;

    virtual void pressed(const Press& press) = 0;
    virtual void released(const Release& release) = 0;
    // A key pressed while the client area has the focus; `repeat` when it is the system's
    // repetition of a key held down.
    virtual void keyPressed(Key /*key*/, bool /*repeat*/) {}
    virtual void menuChosen(int command) = 0;
    virtual void closeRequested() = 0;
    // The time asked for by wakeAt has come.
    virtual void timersDue() = 0;
    // The client area with `dirty` brought up to date, for the backend to present. Its
    // pixels are opaque whatever their top byte holds.
    virtual ComposedFrame compose(Rect dirty, TextLines text) = 0;
    // The first frame is on the screen: what it did not need may be prepared now.
    virtual void firstFrameShown() {}
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual void connect(BackendEvents& events) = 0;
    virtual void openWindow(const WindowDescription& window) = 0;
    virtual void invalidate(Rect area) = 0;
    // The steady clock that timers are kept by.
    virtual Moment now() const = 0;
    // Calls timersDue once `due` has come, as precisely as the system allows and even
    // while a modal loop runs; nothing when there is no `due`. Each call replaces the one
    // before. Throws NoTimerLeft when the system has no timer to give.
    virtual void wakeAt(std::optional<Moment> due) = 0;
    // How far one line of text advances, in pixels across.
    virtual double textWidth(const std::string& text, const Font& font) = 0;
    // Draws one line of text standing on `baseline`, clipped to `clip`. A backend that
    // places glyphs on whole pixels starts at the pixel the left end falls in.
    virtual void drawText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                          const Font& font) = 0;
    // Shows a modal box, whose loop goes on waking the layer when asked. Ctrl+C in the box
    // beeps and copies clipboardText(box).
    virtual void showMessageBox(const MessageBoxDescription& box) = 0;
    // The client area's text for assistive technology is now `text`, to be announced
    // once, politely, as one string; an empty text clears it and says nothing.
    virtual void announce(const std::string& text) = 0;
    virtual void run() = 0;
    virtual void quit() = 0;
    // The path the program was started under: through a link, the link's own name.
    virtual std::filesystem::path executablePath() const = 0;
};

}  // namespace ui
