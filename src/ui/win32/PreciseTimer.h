#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

namespace ui::win32 {

// What a timer posts to its window on each tick, with its id as the WPARAM.
constexpr UINT tickMessage = WM_APP + 1;

// A periodic timer on a thread of its own with a waitable timer, precise where the
// system's SetTimer rounds to its ~15.6 ms tick. Each due time follows from the one
// before, not from when a tick was handled; at most one tick waits in the queue, and a
// tick falling due while one waits is dropped, as the system does with its own timers.
class PreciseTimer {
  public:
    // Throws NoTimerLeft when the system has no timer or thread to spare.
    PreciseTimer(HWND target, int id, int intervalMs);
    ~PreciseTimer();
    PreciseTimer(const PreciseTimer&) = delete;
    PreciseTimer& operator=(const PreciseTimer&) = delete;

    // The window took the waiting tick; the next one may be posted.
    void tickTaken() { waiting_ = false; }

  private:
    HWND target_;
    int id_;
    LONGLONG frequency_ = 0;
    LONGLONG interval_ = 0;
    LONGLONG firstDue_ = 0;
    HANDLE timer_ = nullptr;
    HANDLE stop_ = nullptr;
    bool finerSystemTick_ = false;
    std::atomic<bool> waiting_{false};
    std::thread thread_;

    static LONGLONG now();
    void run();
    void release();
};

}  // namespace ui::win32
