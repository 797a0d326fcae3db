#include "ui/win32/Win32Backend.h"

#include <windows.h>
// Ours is ui::MessageBox; the system's is called by its wide name.
#undef MessageBox

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "ui/Errors.h"

namespace ui::win32 {

namespace {

constexpr const wchar_t* mainWindowClass = L"pokutara.main";
constexpr const wchar_t* tickWindowClass = L"pokutara.ticks";
constexpr UINT tickMessage = WM_APP + 1;
// Posted once the first frame is painted, so that what waits for it runs when the window
// is idle.
constexpr UINT firstFrameMessage = WM_APP + 2;
constexpr WORD iconResource = 1;
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr double defaultDpi = 96.0;
// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, from Windows 10 1803; MinGW's headers lack it.
constexpr DWORD highResolutionTimer = 0x00000002;

// Text hangs from the top of its box by its em square, where Japanese faces draw their
// glyphs, as on the other backends.
constexpr double emBoxBelowBaseline = 0.12;

// Japanese UI faces found on every Windows since 7 whatever its locale, for text the
// asked-for face has no glyphs for.
constexpr const wchar_t* japaneseFaces[] = {L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic"};

std::wstring utf16(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(),
                          static_cast<int>(wide.size()));
    return wide;
}

// Scene pixels to device pixels and back, for a scale of the monitor's DPI over 96.
RECT toDevice(Rect r, double scale) {
    return {static_cast<LONG>(std::floor(r.left * scale)),
            static_cast<LONG>(std::floor(r.top * scale)),
            static_cast<LONG>(std::ceil(r.right() * scale)),
            static_cast<LONG>(std::ceil(r.bottom() * scale))};
}
Rect toScene(const RECT& r, double scale) {
    const int left = static_cast<int>(std::floor(r.left / scale));
    const int top = static_cast<int>(std::floor(r.top / scale));
    return {left, top, static_cast<int>(std::ceil(r.right / scale)) - left,
            static_cast<int>(std::ceil(r.bottom / scale)) - top};
}
// A position outside the client area, even by half a scene pixel, stays outside.
Point toScene(LPARAM position, double scale) {
    const auto x = static_cast<short>(LOWORD(position));
    const auto y = static_cast<short>(HIWORD(position));
    return {static_cast<int>(std::floor(x / scale)), static_cast<int>(std::floor(y / scale))};
}

double windowScale(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Windows 10 1607 and later know a DPI per monitor; earlier ones one for the system.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) {
        return dpiForWindow(window) / defaultDpi;
    }
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi / defaultDpi;
}

// A top-down 32-bit DIB section selected into a memory DC: the layout of ui::Picture.
class DibCanvas {
  public:
    DibCanvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = ::CreateCompatibleDC(nullptr);
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = ::SelectObject(dc_, bitmap_);
    }
    ~DibCanvas() {
        ::SelectObject(dc_, previous_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    bool valid() const { return bits_ != nullptr; }

    // Copies `area` of `from` (in its coordinates) to `at` here, or back again.
    void copyIn(const Picture& from, Rect area, Point at) {
        ::GdiFlush();
        for (int y = 0; y < area.height; ++y) {
            std::copy_n(&from.pixels[index(from.width, area.left, area.top + y)], area.width,
                        row(at.y + y) + at.x);
        }
    }
    void copyOut(Picture& to, Rect area) {
        ::GdiFlush();
        for (int y = 0; y < area.height; ++y) {
            // GDI leaves its own marks in the unused top byte.
            std::transform(row(y), row(y) + area.width,
                           &to.pixels[index(to.width, area.left, area.top + y)],
                           [](std::uint32_t pixel) { return pixel & 0x00FFFFFFu; });
        }
    }

  private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;

    std::uint32_t* row(int y) {
        return static_cast<std::uint32_t*>(bits_) + std::size_t(y) * width_;
    }
    static std::size_t index(int width, int x, int y) {
        return static_cast<std::size_t>(y) * width + x;
    }
};

// A periodic timer on a thread of its own with a waitable timer, precise where the
// system's SetTimer rounds to its ~15.6 ms tick. Each due time follows from the one
// before, not from when a tick was handled; at most one tick waits in the queue, and a
// tick falling due while one waits is dropped, as the system does with its own timers.
class PreciseTimer {
  public:
    PreciseTimer(HWND target, int id, int intervalMs) : target_(target), id_(id) {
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
    ~PreciseTimer() {
        ::SetEvent(stop_);
        thread_.join();
        release();
    }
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

    static LONGLONG now() {
        LARGE_INTEGER counter{};
        ::QueryPerformanceCounter(&counter);
        return counter.QuadPart;
    }

    void run() {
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

    void release() {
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
};

HMENU buildMenu(HMENU menu, const std::vector<MenuEntry>& entries) {
    for (const auto& entry : entries) {
        const std::wstring caption = utf16(entry.caption);
        if (entry.children.empty()) {
            ::AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.command), caption.c_str());
        } else {
            const HMENU popup = buildMenu(::CreatePopupMenu(), entry.children);
            ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
        }
    }
    return menu;
}

bool hasGlyphs(HDC dc, const std::wstring& text) {
    std::vector<WORD> glyphs(text.size());
    if (::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return false;
    }
    return std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

HFONT createFont(const Font& font, const wchar_t* family) {
    return ::CreateFontW(-font.pixelHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                         FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
}

// The asked-for face, or the first Japanese UI face that has every glyph of `text`.
HFONT fontFor(HDC dc, const Font& font, const std::wstring& text) {
    const std::wstring family = utf16(font.family);
    HFONT chosen = createFont(font, family.c_str());
    ::SelectObject(dc, chosen);
    for (const wchar_t* face : japaneseFaces) {
        if (hasGlyphs(dc, text)) {
            break;
        }
        HFONT fallback = createFont(font, face);
        ::SelectObject(dc, fallback);
        ::DeleteObject(chosen);
        chosen = fallback;
    }
    return chosen;
}

}  // namespace

struct Win32Backend::Native {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    BackendEvents* events = nullptr;
    HWND window = nullptr;
    HWND ticks = nullptr;
    int sceneWidth = 0;
    int sceneHeight = 0;
    double scale = 1.0;
    std::unique_ptr<DibCanvas> scene;
    std::map<int, std::unique_ptr<PreciseTimer>> timers;
    int lastTimer = 0;
    bool firstFramePainted = false;

    static LRESULT CALLBACK mainProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK tickProcedure(HWND, UINT, WPARAM, LPARAM);
    static Native* boundTo(HWND window, UINT message, LPARAM lParam);

    LRESULT onPaint();
    LRESULT onPress(LPARAM position, bool secondOfDoubleClick);
    LRESULT onRelease(LPARAM position);
    LRESULT onCommand(WPARAM command, LPARAM control);
    LRESULT onClose();
    LRESULT onDpiChanged(WPARAM dpi, LPARAM suggested);
    LRESULT onTick(WPARAM timer);

    void registerClasses();
    void fitClientArea();
};

// Both of our windows carry their backend in the creation data; it is kept with the
// window from its first message on.
Win32Backend::Native* Win32Backend::Native::boundTo(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<Native*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Win32Backend::Native::mainProcedure(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam) {
    auto* native = boundTo(window, message, lParam);
    if (native && native->window == window) {
        switch (message) {
            case WM_PAINT:
                return native->onPaint();
            case WM_ERASEBKGND:
                return 1;  // WM_PAINT covers every pixel; erasing first would flicker
            case WM_LBUTTONDOWN:
                return native->onPress(lParam, false);
            case WM_LBUTTONDBLCLK:
                return native->onPress(lParam, true);
            case WM_LBUTTONUP:
                return native->onRelease(lParam);
            case WM_COMMAND:
                return native->onCommand(wParam, lParam);
            case WM_CLOSE:
                return native->onClose();
            case WM_DPICHANGED:
                return native->onDpiChanged(wParam, lParam);
            case firstFrameMessage:
                native->events->firstFrameShown();
                return 0;
        }
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Win32Backend::Native::tickProcedure(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam) {
    auto* native = boundTo(window, message, lParam);
    if (native && message == tickMessage) {
        return native->onTick(wParam);
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The scene is drawn at the top left; the window colour fills the rest of a larger
// (maximised) client area.
LRESULT Win32Backend::Native::onPaint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    const Rect whole{0, 0, sceneWidth, sceneHeight};
    const Rect dirty = toScene(paint.rcPaint, scale).intersected(whole);
    const RECT device = toDevice(whole, scale);
    if (!dirty.empty() && scene->valid()) {
        // A frame smaller than the scene (none composed yet) leaves the last one shown.
        if (const Picture& frame = events->compose(dirty);
            frame.width >= sceneWidth && frame.height >= sceneHeight) {
            scene->copyIn(frame, dirty, {dirty.left, dirty.top});
            if (!std::exchange(firstFramePainted, true)) {
                ::PostMessageW(window, firstFrameMessage, 0, 0);
            }
        }
        if (device.right == sceneWidth && device.bottom == sceneHeight) {
            ::BitBlt(dc, dirty.left, dirty.top, dirty.width, dirty.height, scene->dc(), dirty.left,
                     dirty.top, SRCCOPY);
        } else {
            // Stretched whole, so no seams show between rectangles; the update region
            // limits the work.
            ::SetStretchBltMode(dc, COLORONCOLOR);
            ::StretchBlt(dc, 0, 0, device.right, device.bottom, scene->dc(), 0, 0, sceneWidth,
                         sceneHeight, SRCCOPY);
        }
    }
    ::ExcludeClipRect(dc, device.left, device.top, device.right, device.bottom);
    ::FillRect(dc, &paint.rcPaint, ::GetSysColorBrush(COLOR_BTNFACE));
    ::EndPaint(window, &paint);
    return 0;
}

// The mouse stays captured until the release, which is then seen even outside.
LRESULT Win32Backend::Native::onPress(LPARAM position, bool secondOfDoubleClick) {
    ::SetCapture(window);
    events->pressed({toScene(position, scale), static_cast<Moment>(::GetMessageTime()),
                     secondOfDoubleClick});
    return 0;
}

LRESULT Win32Backend::Native::onRelease(LPARAM position) {
    ::ReleaseCapture();
    events->released(toScene(position, scale));
    return 0;
}

LRESULT Win32Backend::Native::onCommand(WPARAM command, LPARAM control) {
    if (HIWORD(command) == 0 && control == 0) {
        events->menuChosen(LOWORD(command));
    }
    return 0;
}

// Closing is the layer's decision: the close box, the system menu and Alt+F4 only ask.
LRESULT Win32Backend::Native::onClose() {
    events->closeRequested();
    return 0;
}

LRESULT Win32Backend::Native::onDpiChanged(WPARAM dpi, LPARAM suggested) {
    scale = HIWORD(dpi) / defaultDpi;
    const auto* r = reinterpret_cast<const RECT*>(suggested);
    ::SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    fitClientArea();
    ::InvalidateRect(window, nullptr, FALSE);
    return 0;
}

// A tick of a timer stopped meanwhile finds no timer and is dropped. The next tick waits
// until this one's handler (and any box it raised) is done, so a timer never ticks inside
// its own handler.
LRESULT Win32Backend::Native::onTick(WPARAM timer) {
    const int id = static_cast<int>(timer);
    if (!timers.contains(id)) {
        return 0;
    }
    events->timerTicked(id);
    if (const auto found = timers.find(id); found != timers.end()) {
        found->second->tickTaken();
    }
    return 0;
}

void Win32Backend::Native::registerClasses() {
    WNDCLASSEXW main{};
    main.cbSize = sizeof(main);
    main.style = CS_DBLCLKS;
    main.lpfnWndProc = mainProcedure;
    main.hInstance = instance;
    main.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
    main.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(iconResource),
                                                   IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                   ::GetSystemMetrics(SM_CYSMICON), 0));
    main.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    main.lpszClassName = mainWindowClass;
    ::RegisterClassExW(&main);

    WNDCLASSEXW ticks{};
    ticks.cbSize = sizeof(ticks);
    ticks.lpfnWndProc = tickProcedure;
    ticks.hInstance = instance;
    ticks.lpszClassName = tickWindowClass;
    ::RegisterClassExW(&ticks);
}

// Sized from what the client area turned out to be, so a menu bar of any height (or
// wrapped onto two lines) still leaves exactly the scene below it.
void Win32Backend::Native::fitClientArea() {
    const RECT wanted = toDevice({0, 0, sceneWidth, sceneHeight}, scale);
    RECT client;
    RECT frame;
    ::GetClientRect(window, &client);
    ::GetWindowRect(window, &frame);
    const int width = frame.right - frame.left + wanted.right - client.right;
    const int height = frame.bottom - frame.top + wanted.bottom - client.bottom;
    ::SetWindowPos(window, nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Win32Backend::Win32Backend() : native_(std::make_unique<Native>()) {
    native_->registerClasses();
    // Ticks go to a window of their own, which exists before the main window does.
    native_->ticks = ::CreateWindowExW(0, tickWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                       nullptr, native_->instance, native_.get());
}

Win32Backend::~Win32Backend() {
    native_->timers.clear();
    if (native_->window) {
        ::DestroyWindow(native_->window);
    }
    ::DestroyWindow(native_->ticks);
}

void Win32Backend::connect(BackendEvents& events) {
    native_->events = &events;
}

void Win32Backend::openWindow(const WindowDescription& description) {
    auto& native = *native_;
    native.sceneWidth = description.clientWidth;
    native.sceneHeight = description.clientHeight;
    native.scene = std::make_unique<DibCanvas>(description.clientWidth, description.clientHeight);
    RECT frame{0, 0, description.clientWidth, description.clientHeight};
    ::AdjustWindowRectEx(&frame, windowStyle, TRUE, 0);
    const std::wstring caption = utf16(description.caption);
    native.window = ::CreateWindowExW(
        0, mainWindowClass, caption.c_str(), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr,
        buildMenu(::CreateMenu(), description.menuBar), native.instance, native_.get());
    native.scale = windowScale(native.window);
    native.fitClientArea();
}

void Win32Backend::invalidate(Rect area) {
    if (native_->window) {
        const RECT device = toDevice(area, native_->scale);
        ::InvalidateRect(native_->window, &device, FALSE);
    }
}

int Win32Backend::startTimer(int intervalMs) {
    const int id = ++native_->lastTimer;
    native_->timers.emplace(id, std::make_unique<PreciseTimer>(native_->ticks, id, intervalMs));
    return id;
}

void Win32Backend::stopTimer(int timer) {
    native_->timers.erase(timer);
}

void Win32Backend::drawText(Picture& frame, Rect box, Rect clip, const std::string& text,
                            const Font& font) {
    const Rect area = clip.intersected({0, 0, frame.width, frame.height});
    const std::wstring line = utf16(text);
    if (area.empty() || line.empty()) {
        return;
    }
    DibCanvas canvas(area.width, area.height);
    if (!canvas.valid()) {
        return;
    }
    canvas.copyIn(frame, area, {0, 0});
    const HDC dc = canvas.dc();
    const HFONT face = fontFor(dc, font, line);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB((font.color >> 16) & 0xFF, (font.color >> 8) & 0xFF, font.color & 0xFF));
    ::SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    const int x = box.left - area.left + (box.width - extent.cx) / 2;
    const int baseline =
        box.top - area.top +
        static_cast<int>(std::lround(font.pixelHeight * (1.0 - emBoxBelowBaseline)));
    const RECT bounds{0, 0, area.width, area.height};
    ::ExtTextOutW(dc, x, baseline, ETO_CLIPPED, &bounds, line.c_str(),
                  static_cast<UINT>(line.size()), nullptr);
    ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
    ::DeleteObject(face);
    canvas.copyOut(frame, area);
}

// MessageBoxW runs its own loop, which goes on dispatching the timers' tick messages.
void Win32Backend::showMessageBox(const MessageBox& box) {
    const UINT icon = box.icon == MessageIcon::error ? MB_ICONERROR : MB_ICONINFORMATION;
    ::MessageBoxW(native_->window, utf16(box.text).c_str(), utf16(box.caption).c_str(),
                  MB_OK | icon);
}

// The start-up request (a shortcut's "Run" setting), read directly: SW_SHOWDEFAULT would
// do the same on Windows, but Wine ignores it.
void Win32Backend::run() {
    STARTUPINFOW startup{};
    ::GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
    ::ShowWindow(native_->window, show);
    ::UpdateWindow(native_->window);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void Win32Backend::quit() {
    ::PostQuitMessage(0);
    if (native_->window) {
        ::ShowWindow(native_->window, SW_HIDE);
    }
}

std::filesystem::path Win32Backend::executablePath() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void* Win32Backend::nativeWindow() const {
    return native_->window;
}

}  // namespace ui::win32
