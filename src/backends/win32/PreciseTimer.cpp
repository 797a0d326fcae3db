#include "backends/win32/PreciseTimer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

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

PreciseTimer::PreciseTimer(std::function<bool()> post) : post_(std::move(post)) {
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
    // Woken on time even while the game's own thread keeps the processor busy; where the
    // system will not raise it, the timer still works, only less precisely.
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    for (;;) {
        std::optional<Moment> due;
        {
            const std::lock_guard lock(dueLock_);
            due = due_;
        }
        const Woken woken = due ? waitUntil(*due) : waitForChange();
        if (woken == Woken::stop) {
            return;
        }
        if (woken == Woken::setAnew) {
            continue;
        }
        {
            // Spent, unless set anew meanwhile, which the next round reads.
            const std::lock_guard lock(dueLock_);
            if (due_ != due) {
                continue;
            }
            due_.reset();
        }
        if (!waiting_.exchange(true) && !postUntilTaken()) {
            return;
        }
    }
}

PreciseTimer::Woken PreciseTimer::waitForChange() {
    const HANDLE events[] = {stop_, reset_};
    return ::WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1
               ? Woken::setAnew
               : Woken::stop;
}

// On the waitable timer, or, should the system refuse to set it, for as many whole
// milliseconds: later, but never lost.
PreciseTimer::Woken PreciseTimer::waitUntil(Moment due) {
    const Moment left = due - now();
    // A negative due time is relative, in units of 100 ns; never zero, which would be an
    // absolute time.
    LARGE_INTEGER wait{};
    wait.QuadPart = -std::max<LONGLONG>(1, static_cast<LONGLONG>(left * 10'000));
    const bool set = ::SetWaitableTimer(timer_, &wait, 0, nullptr, nullptr, FALSE);
    const HANDLE events[] = {stop_, reset_, timer_};
    const DWORD timeout = set ? INFINITE : static_cast<DWORD>(std::max(0.0, std::ceil(left)));
    switch (::WaitForMultipleObjects(set ? 3 : 2, events, FALSE, timeout)) {
        case WAIT_OBJECT_0 + 1:
            return Woken::setAnew;
        case WAIT_OBJECT_0 + 2:
        case WAIT_TIMEOUT:
            return Woken::due;
        default:
            return Woken::stop;
    }
}

// A post the system refuses (the queue is full, say) is tried again shortly, until it is
// taken, the time is set anew (the next wake-up replaces this one) or the timer stops.
// False once the timer is to stop.
bool PreciseTimer::postUntilTaken() {
    constexpr DWORD retryMs = 5;
    const HANDLE events[] = {stop_, reset_};
    while (!post_()) {
        switch (::WaitForMultipleObjects(2, events, FALSE, retryMs)) {
            case WAIT_TIMEOUT:
                break;
            case WAIT_OBJECT_0 + 1:
                waiting_ = false;
                return true;
            default:
                return false;
        }
    }
    return true;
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
