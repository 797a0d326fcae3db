/*
 * Plays the window system's part for a test. Input calls go on to events_ at once, stamped with
 * the virtual clock where a time is needed, and are dropped while a box is open. Requests from the
 * layer are stored or recorded instead of shown. Time passes only when the test moves it, and
 * wake-ups happen only inside advance, between run and quit. connect must come before any input,
 * as events_ is used unchecked.
 */
#include "backends/headless/HeadlessBackend.h"

#include <algorithm>

#include "seam/Errors.h"

namespace ui::headless {

void HeadlessBackend::press(Point where) {
    if (!modal()) {
        events_->pressed({where, now_, std::nullopt});
    }
}

void HeadlessBackend::press(Point where, bool secondOfDoubleClick) {
    if (!modal()) {
        events_->pressed({where, now_, secondOfDoubleClick});
    }
}

void HeadlessBackend::press(PointerId pointer, Point where) {
    if (!modal()) {
        events_->pressed({where, now_, std::nullopt, pointer});
    }
}

void HeadlessBackend::release(Point where) {
    if (!modal()) {
        events_->released({where});
    }
}

void HeadlessBackend::release(PointerId pointer, Point where) {
    if (!modal()) {
        events_->released({where, pointer});
    }
}

// A box shown during the press has closed again when press returns, so the release still arrives.
void HeadlessBackend::click(Point where) {
    press(where);
    release(where);
}

void HeadlessBackend::key(Key key, bool repeat) {
    if (!modal()) {
        events_->keyPressed(key, repeat);
    }
}

void HeadlessBackend::chooseMenu(const std::string& caption) {
    std::function<bool(const std::vector<MenuEntry>&)> find = [&](const auto& level) {
        for (const auto& entry : level) {
            // An entry with command 0 is never chosen, but its children are still searched.
            if (entry.caption == caption && entry.command != 0) {
                events_->menuChosen(entry.command);
                return true;
            }
            if (find(entry.children)) {
                return true;
            }
        }
        return false;
    };
    // With a box open nothing is searched, so even an unknown caption does not throw.
    if (!modal() && !find(window_.menuBar)) {
        throw std::invalid_argument("no menu command " + caption);
    }
}

void HeadlessBackend::requestClose() {
    if (!modal()) {
        events_->closeRequested();
    }
}

void HeadlessBackend::wakeAt(std::optional<Moment> due) {
    // Cancelling with no due time still works when timers are exhausted.
    if (due && timersExhausted) {
        throw NoTimerLeft();
    }
    wake_ = due;
}

// A box answered meanwhile may run the clock on inside a wake-up, as a modal loop would.
void HeadlessBackend::advance(int ms) {
    const Moment until = now_ + ms;
    // From 0 with a wake-up at 100, advance(250) wakes at 100; if the layer then asks for 200 and
    // 300, it wakes at 200 and stops at 250, leaving 300 pending.
    while (running_ && wake_ && *wake_ <= until) {
        now_ = std::max(now_, *wake_);
        // Cleared first, so that a wake-up asked for inside timersDue is kept.
        wake_.reset();
        events_->timersDue();
    }
    now_ = std::max(now_, until);
}

const Picture& HeadlessBackend::frame() {
    return events_->compose({0, 0, window_.clientWidth, window_.clientHeight}, TextLines::inPicture)
        .picture;
}

double HeadlessBackend::textWidth(const std::string& text, const Font& font) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
        // Skips UTF-8 continuation bytes: "Aあ" is four bytes but two characters, 32 wide at a
        // pixel height of 16.
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return static_cast<double>(characters) * font.pixelHeight;
}

void HeadlessBackend::drawText(Picture&, Baseline baseline, Rect clip, const std::string& text,
                               const Font& font) {
    textDraws.push_back({baseline, clip, text, font});
}

void HeadlessBackend::showMessageBox(const MessageBoxDescription& box) {
    boxesShown.push_back(box);
    // A depth, not a flag: a box shown while another is being answered leaves the outer one modal
    // when it closes.
    ++modalDepth_;
    if (answerBox) {
        answerBox(box);
    }
    --modalDepth_;
}

void HeadlessBackend::quit() {
    running_ = false;
    wake_.reset();
}

}  // namespace ui::headless
