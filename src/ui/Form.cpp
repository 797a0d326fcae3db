#include "ui/Form.h"

#include <algorithm>
#include <iterator>

namespace ui {

Form::Form(FormHost& host) : host_(host) {}

Form::~Form() = default;

void Form::Close() {
    host_.Terminate();
}

void Form::invalidate(Rect area) {
    const Rect visible = area.intersected({0, 0, window_.clientWidth, window_.clientHeight});
    if (!visible.empty()) {
        host_.backend().invalidate(visible);
    }
}

void Form::announce(const std::string& text) {
    host_.backend().announce(text);
}

// While one opaque picture fills the window with nothing drawn over it (a title screen),
// that picture is presented as it is, and the form's own frame is not even needed yet.
ComposedFrame Form::compose(Rect dirty, TextLines text) {
    textApart_.clear();
    if (const Picture* whole = wholeClientPicture()) {
        stale_ = stale_.united(dirty.intersected(clientArea()));
        shown_ = whole;
        return frame();
    }
    composeFrame(dirty, text);
    return frame();
}

void Form::prepareFrame() {
    composeFrame({}, framedText_);
}

const Picture* Form::wholeClientPicture() const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if (!(*it)->blank()) {
            return (*it)->wholeClientPicture(clientArea());
        }
    }
    return nullptr;
}

// Lines left apart are handed over where they meet the area asked for, as the backend
// draws them over what it presents of this frame and nothing else.
void Form::composeFrame(Rect dirty, TextLines text) {
    const Rect client = clientArea();
    if (frame_.width != client.width || frame_.height != client.height) {
        frame_ = Picture{client.width, client.height,
                         PixelBuffer(static_cast<std::size_t>(client.width) *
                                     static_cast<std::size_t>(client.height))};
        stale_ = client;
    }
    if (text != framedText_) {
        framedText_ = text;
        stale_ = client;
    }
    const Rect area = dirty.united(stale_).intersected(client);
    stale_ = {};
    shown_ = &frame_;
    // Nothing beneath a control that covers the whole area need be drawn, not even the
    // form's own colour.
    const auto cover = std::find_if(controls_.rbegin(), controls_.rend(), [&](const auto& control) {
        return control->opaqueArea().contains(area);
    });
    Canvas canvas = text == TextLines::apart ? Canvas(frame_, area, host_.backend(), textApart_)
                                             : Canvas(frame_, area, host_.backend());
    auto first = controls_.begin();
    if (cover == controls_.rend()) {
        canvas.fill(client, window_.colour);
    } else {
        first = std::prev(cover.base());
    }
    for (auto it = first; it != controls_.end(); ++it) {
        (*it)->paint(canvas);
    }
    std::erase_if(textApart_,
                  [&](const PlacedText& line) { return line.clip.intersected(dirty).empty(); });
}

Control* Form::topmostAt(Point where) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->box().contains(where)) {
            return it->get();
        }
    }
    return nullptr;
}

// A release belongs to the control that its pointer's press took; it clicks only inside
// that control's box, and never after the second press of a double-click.
void Form::press(PointerId pointer, Point where, bool secondOfDoubleClick) {
    held_[pointer] = {topmostAt(where), !secondOfDoubleClick};
}

void Form::release(PointerId pointer, Point where) {
    const auto held = held_.find(pointer);
    if (held == held_.end()) {
        return;
    }
    const auto [control, clickArmed] = held->second;
    held_.erase(held);
    if (control && clickArmed && control->box().contains(where) && control->OnClick) {
        control->OnClick();
    }
}

Timer* Form::timerFor(int systemTimer) {
    for (const auto& timer : timers_) {
        if (timer->owns(systemTimer)) {
            return timer.get();
        }
    }
    return nullptr;
}

MenuItem* Form::menuItem(int command) {
    for (const auto& item : menuItems_) {
        if (item->command == command && item->items.empty()) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace ui
