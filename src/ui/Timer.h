#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/TimerSchedule.h"

namespace ui {

// A periodic tick while enabled. Enabling starts a fresh interval; setting the value
// it already has does nothing.
class Timer {
  public:
    static constexpr int defaultInterval = 1000;

    Timer(TimerSchedule& schedule, std::string name, int interval);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    bool Enabled() const { return running_.has_value(); }
    // Throws NoTimerLeft when the system has no timer to give; the timer stays off.
    void setEnabled(bool enabled);
    bool owns(int systemTimer) const { return running_ == systemTimer; }

    std::function<void()> OnTimer;

  private:
    TimerSchedule& schedule_;
    std::string name_;
    int interval_;
    std::optional<int> running_;
};

}  // namespace ui
