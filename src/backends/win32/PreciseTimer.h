#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "seam/Backend.h"

namespace ui::win32 {

// What the timer posts to its window when the time it was set for has come.
constexpr UINT wakeMessage = WM_APP + 1;

// One wake-up at a time, on a thread of its own with a waitable timer: precise where the
// system's SetTimer rounds to its ~15.6 ms tick, and posted as a window message, so that
// every modal loop dispatches it. At most one wake-up waits in the queue.
class PreciseTimer {
  public:
    // Throws NoTimerLeft when the system has no timer or thread to spare.
    explicit PreciseTimer(HWND target);
    ~PreciseTimer();
    PreciseTimer(const PreciseTimer&) = delete;
    PreciseTimer& operator=(const PreciseTimer&) = delete;

    // Milliseconds on the performance counter.
    static Moment now();
    // Posts wakeMessage once `due` has come, or nothing; replaces the time set before.
    void wakeAt(std::optional<Moment> due);
    // The window took the waiting wake-up; the next one may be posted.
    void wakeTaken() { waiting_ = false; }

  private:
    HWND target_;
    HANDLE timer_ = nullptr;
    HANDLE stop_ = nullptr;
    HANDLE reset_ = nullptr;  // the time was set anew
    bool finerSystemTick_ = false;
    std::mutex dueLock_;
    std::optional<Moment> due_;
    std::atomic<bool> waiting_{false};
    std::thread thread_;

    void run();
    void release();
};

}  // namespace ui::win32
