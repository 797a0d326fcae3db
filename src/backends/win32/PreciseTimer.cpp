#include "backends/win32/PreciseTimer.h"

#include <algorithm>
#include <system_error>

#include "seam/Errors.h"

namespace ui::win32 {

namespace {

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, from Windows 10 1803; MinGW's headers lack it.
constexpr DWORD highResolutionTimer = 0x00000002;

LONGLONG counterFrequency() {
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

}  // namespace

PreciseTimer::PreciseTimer(HWND target) : target_(target) {
    // High resolution from Windows 10 1803; before it, a finer system tick instead.
    timer_ = ::CreateWaitableTimerExW(nullptr, nullptr, highResolutionTimer, TIMER_ALL_ACCESS);
    if (!timer_) {
        finerSystemTick_ = ::timeBeginPeriod(1) == TIMERR_NOERROR;
        timer_ = ::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    reset_ = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    try {
        if (!timer_ || !stop_ || !reset_) {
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
    thread_.join();
    release();
}

Moment PreciseTimer::now() {
    static const LONGLONG frequency = counterFrequency();
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    return static_cast<Moment>(counter.QuadPart) * 1000.0 / static_cast<Moment>(frequency);
}

void PreciseTimer::wakeAt(std::optional<Moment> due) {
    {
        const std::lock_guard lock(dueLock_);
        due_ = due;
    }
    ::SetEvent(reset_);
}

void PreciseTimer::run() {
    // Woken on time even while the game's own thread keeps the processor busy.
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    const HANDLE events[] = {stop_, reset_, timer_};
    for (;;) {
        std::optional<Moment> due;
        {
            const std::lock_guard lock(dueLock_);
            due = due_;
        }
        if (due) {
            // A negative due time is relative, in units of 100 ns; never zero, which
            // would be an absolute time.
            LARGE_INTEGER wait{};
            wait.QuadPart = -std::max<LONGLONG>(1, static_cast<LONGLONG>((*due - now()) * 10'000));
            ::SetWaitableTimer(timer_, &wait, 0, nullptr, nullptr, FALSE);
        }
        const DWORD woken = ::WaitForMultipleObjects(due ? 3 : 2, events, FALSE, INFINITE);
        if (woken == WAIT_OBJECT_0 + 1) {
            continue;
        }
        if (woken != WAIT_OBJECT_0 + 2) {
            return;
        }
        {
            // Spent, unless set anew meanwhile.
            const std::lock_guard lock(dueLock_);
            if (due_ == due) {
                due_.reset();
            }
        }
        if (!waiting_.exchange(true) && !::PostMessageW(target_, wakeMessage, 0, 0)) {
            waiting_ = false;
        }
    }
}

void PreciseTimer::release() {
    for (const HANDLE handle : {timer_, stop_, reset_}) {
        if (handle) {
            ::CloseHandle(handle);
        }
    }
    if (finerSystemTick_) {
        ::timeEndPeriod(1);
    }
}

}  // namespace ui::win32
