#include "ui/headless/HeadlessBackend.h"

#include <algorithm>

#include "ui/Errors.h"

namespace ui::headless {

void HeadlessBackend::press(Point where) {
    if (!modal()) {
        events_->pressed({where, static_cast<Moment>(now_), std::nullopt});
    }
}

void HeadlessBackend::press(Point where, bool secondOfDoubleClick) {
    if (!modal()) {
        events_->pressed({where, static_cast<Moment>(now_), secondOfDoubleClick});
    }
}

void HeadlessBackend::release(Point where) {
    if (!modal()) {
        events_->released(where);
    }
}

void HeadlessBackend::click(Point where) {
    press(where);
    release(where);
}

void HeadlessBackend::chooseMenu(const std::string& caption) {
    std::function<bool(const std::vector<MenuEntry>&)> find = [&](const auto& level) {
        for (const auto& entry : level) {
            // An entry with command 0 never matches, but its children are still searched; the
            // first match in menu order wins.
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
    if (!modal() && !find(window_.menuBar)) {
        throw std::invalid_argument("no menu command " + caption);
    }
}

void HeadlessBackend::requestClose() {
    if (!modal()) {
        events_->closeRequested();
    }
}

int HeadlessBackend::startTimer(int intervalMs) {
    if (timersExhausted) {
        throw NoTimerLeft();
    }
    const int id = nextTimer_++;
    timers_[id] = {intervalMs, now_ + intervalMs};
    return id;
}

// Ties go to the timer started first, as ids grow. As on the real systems, a timer is not
// ticked again while the handler of its last tick (or a box it raised) still runs; once it
// returns, a tick missed meanwhile comes at once and the rest are dropped.
void HeadlessBackend::advance(int ms) {
    const long long until = now_ + ms;
    while (running_) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (!it->second.ticking && it->second.due <= until &&
                (next == timers_.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            break;
        }
        const int id = next->first;
        PendingTimer& timer = next->second;
        now_ = std::max(now_, timer.due);
        timer.due += timer.interval;
        if (timer.due < now_) {
            timer.due = now_ + timer.interval;
        }
        timer.ticking = true;
        events_->timerTicked(id);
        // The handler may have stopped the timer, and started others.
        if (const auto still = timers_.find(id); still != timers_.end()) {
            still->second.ticking = false;
        }
    }
    now_ = std::max(now_, until);
}

const Picture& HeadlessBackend::frame() {
    return events_->compose({0, 0, window_.clientWidth, window_.clientHeight});
}

void HeadlessBackend::drawText(Picture&, Rect box, Rect, const std::string& text,
                               const Font& font) {
    textDraws.push_back({box, text, font});
}

void HeadlessBackend::showMessageBox(const MessageBox& box) {
    boxesShown.push_back(box);
    ++modalDepth_;
    if (answerBox) {
        answerBox(box);
    }
    --modalDepth_;
}

void HeadlessBackend::quit() {
    running_ = false;
    timers_.clear();
}

}  // namespace ui::headless
