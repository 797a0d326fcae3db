#include "ui/win32/PreciseTimer.h"

#include <algorithm>
#include <system_error>

#include "ui/Errors.h"

namespace ui::win32 {

namespace {

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, from Windows 10 1803; MinGW's headers lack it.
constexpr DWORD highResolutionTimer = 0x00000002;

}  // namespace

PreciseTimer::PreciseTimer(HWND target, int id, int intervalMs) : target_(target), id_(id) {
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
    interval_ = frequency_ * intervalMs / 1000;
    // The interval runs from the switch-on, not from when the thread gets going.
    firstDue_ = now() + interval_;
    // High resolution from Windows 10 1803; before it, a finer system tick instead.
    timer_ = ::CreateWaitableTimerExW(nullptr, nullptr, highResolutionTimer, TIMER_ALL_ACCESS);
    if (!timer_) {
        finerSystemTick_ = ::timeBeginPeriod(1) == TIMERR_NOERROR;
        timer_ = ::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    try {
        if (!timer_ || !stop_) {
            throw NoTimerLeft();
        }
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        release();
        throw NoTimerLeft();
    } catch (...) {
        release();
        throw;
    }
}

PreciseTimer::~PreciseTimer() {
    ::SetEvent(stop_);
    // The thread must have ended before release() closes the handles it waits on.
    thread_.join();
    release();
}

LONGLONG PreciseTimer::now() {
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

void PreciseTimer::run() {
    // Woken on time even while the game's own thread keeps the processor busy.
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    LONGLONG due = firstDue_;
    const HANDLE events[] = {stop_, timer_};
    for (;;) {
        // A negative due time is relative, in units of 100 ns; never zero, which
        // would be an absolute time.
        LARGE_INTEGER wait{};
        wait.QuadPart = -std::max<LONGLONG>(1, (due - now()) * 10'000'000 / frequency_);
        ::SetWaitableTimer(timer_, &wait, 0, nullptr, nullptr, FALSE);
        if (::WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
            return;
        }
        if (!waiting_.exchange(true) &&
            !::PostMessageW(target_, tickMessage, static_cast<WPARAM>(id_), 0)) {
            waiting_ = false;
        }
        due += interval_;
        // After a long stall (a suspended machine) skip what was missed, no burst.
        if (const LONGLONG late = now() - due; late > interval_) {
            due += late / interval_ * interval_;
        }
    }
}

void PreciseTimer::release() {
    if (timer_) {
        ::CloseHandle(timer_);
    }
    if (stop_) {
        ::CloseHandle(stop_);
    }
    if (finerSystemTick_) {
        ::timeEndPeriod(1);
    }
}

}  // namespace ui::win32
