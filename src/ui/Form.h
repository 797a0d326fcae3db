#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "seam/Backend.h"
#include "ui/Control.h"
#include "ui/ControlOwner.h"
#include "ui/FormHost.h"
#include "ui/Layout.h"
#include "ui/Menu.h"
#include "ui/Timer.h"

namespace ui {

// Handlers a form offers its layout, by name.
using Handlers = std::map<std::string, std::function<void()>, std::less<>>;
// Data built into the program that a layout may name (such as a stored picture).
using Resources = std::map<std::string, std::span<const std::uint8_t>, std::less<>>;

// A window built from a stored layout: its components in stacking order, the routing of
// presses to them, and the drawing of its client area.
class Form : public ControlOwner {
  public:
    explicit Form(FormHost& host);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Ends the application when this is its main window.
    void Close();

    const WindowDescription& window() const { return window_; }
    void invalidate(Rect area) override;
    void announce(const std::string& text) override;
    // The client area with `dirty` brought up to date, for the backend to present.
    ComposedFrame compose(Rect dirty, TextLines text);
    // The client area as last composed.
    ComposedFrame frame() const { return {*shown_, textApart_}; }
    // Makes the form's own frame ready for the first change, once the first frame (which
    // may not need it) is on the screen.
    void prepareFrame();

    // Each pointer's release goes with its own press.
    void press(PointerId pointer, Point where, bool secondOfDoubleClick);
    void release(PointerId pointer, Point where);
    // Where a key's press lands: the middle of the client area.
    Point centre() const { return {window_.clientWidth / 2, window_.clientHeight / 2}; }
    Timer* timerFor(int systemTimer);
    MenuItem* menuItem(int command);

  protected:
    // Builds every component the layout names and binds handlers by name; then lets
    // `keepComponents` take the components the form keeps (through component()), and only
    // then fires the create event, whose handler may use them.
    void loadLayout(std::string_view layout, const Resources& resources, const Handlers& handlers,
                    const std::function<void()>& keepComponents = {});

    // A component the layout created, by name and kind.
    template <class T>
    T& component(std::string_view name) {
        if constexpr (std::is_same_v<T, Timer>) {
            return *named(timers_, name);
        } else if constexpr (std::is_same_v<T, MenuItem>) {
            return *named(menuItems_, name);
        } else {
            return dynamic_cast<T&>(*named(controls_, name));
        }
    }

  private:
    class Builder;

    FormHost& host_;
    WindowDescription window_;
    std::vector<std::unique_ptr<Control>> controls_;  // bottom to top
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<MenuItem>> menuItems_;
    Picture frame_;
    // What frame_ has missed: all of it until first composed, and whatever was presented
    // straight from a picture since.
    Rect stale_;
    const Picture* shown_ = &frame_;
    // How frame_ holds the lines of text, and those it left out when last composed.
    TextLines framedText_ = TextLines::inPicture;
    std::vector<PlacedText> textApart_;
    // What each pointer now down pressed on, and whether its release may click.
    struct HeldPress {
        Control* control = nullptr;
        bool clickArmed = false;
    };
    std::map<PointerId, HeldPress> held_;

    Control* topmostAt(Point where) const;
    Rect clientArea() const { return {0, 0, window_.clientWidth, window_.clientHeight}; }
    const Picture* wholeClientPicture() const;
    void composeFrame(Rect dirty, TextLines text);

    template <class T>
    static T* named(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
        for (const auto& candidate : all) {
            if (nameOf(*candidate) == name) {
                return candidate.get();
            }
        }
        throw LayoutError("the layout has no " + std::string(name));
    }
    static const std::string& nameOf(const Control& c) { return c.name(); }
    static const std::string& nameOf(const Timer& t) { return t.name(); }
    static const std::string& nameOf(const MenuItem& m) { return m.name; }
};

}  // namespace ui
