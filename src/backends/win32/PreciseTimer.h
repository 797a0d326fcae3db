#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "seam/Backend.h"

namespace ui::win32 {

// One wake-up at a time, on a thread of its own with a waitable timer: precise where the
// system's SetTimer rounds to its ~15.6 ms tick. The wake-up is handed to `post` (which
// posts a window message, so that every modal loop dispatches it), and handed again until
// `post` takes it; at most one wake-up waits to be taken.
class PreciseTimer {
  public:
    // Throws NoTimerLeft when the system has no timer or thread to spare.
    explicit PreciseTimer(std::function<bool()> post);
    ~PreciseTimer();
    PreciseTimer(const PreciseTimer&) = delete;
    PreciseTimer& operator=(const PreciseTimer&) = delete;

    // Milliseconds on the performance counter.
    static Moment now();
    // Posts once `due` has come, or nothing; replaces the time set before.
    void wakeAt(std::optional<Moment> due);
    // The wake-up posted was taken; the next one may be posted.
    void wakeTaken() { waiting_ = false; }

  private:
    std::function<bool()> post_;
    HANDLE timer_ = nullptr;
    HANDLE stop_ = nullptr;
    HANDLE reset_ = nullptr;  // the time was set anew
    bool finerSystemTick_ = false;
    std::mutex dueLock_;
    std::optional<Moment> due_;
    std::atomic<bool> waiting_{false};
    std::thread thread_;

    enum class Woken { due, setAnew, stop };

    void run();
    Woken waitForChange();
    Woken waitUntil(Moment due);
    bool postUntilTaken();
    void release();
};

}  // namespace ui::win32
