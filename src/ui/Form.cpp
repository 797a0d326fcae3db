#include "ui/Form.h"

#include <utility>

#include "ui/Application.h"

namespace ui {

Form::Form(Application& application) : application_(application) {}

Form::~Form() = default;

void Form::Close() {
    application_.Terminate();
}

void Form::invalidate(Rect area) {
    const Rect visible = area.intersected({0, 0, window_.clientWidth, window_.clientHeight});
    if (!visible.empty()) {
        application_.backend().invalidate(visible);
    }
}

const Picture& Form::compose(Rect dirty) {
    Canvas canvas(frame_, dirty, application_.backend());
    canvas.fill({0, 0, frame_.width, frame_.height}, color_);
    for (const auto& control : controls_) {
        control->paint(canvas);
    }
    return frame_;
}

Control* Form::topmostAt(Point where) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->box().contains(where)) {
            return it->get();
        }
    }
    return nullptr;
}

// The release belongs to the control that took the press; it clicks only inside that
// control's box, and never after the second press of a double-click.
void Form::press(Point where, bool secondOfDoubleClick) {
    pressed_ = topmostAt(where);
    clickArmed_ = !secondOfDoubleClick;
}

void Form::release(Point where) {
    Control* control = std::exchange(pressed_, nullptr);
    if (control && clickArmed_ && control->box().contains(where) && control->OnClick) {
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
