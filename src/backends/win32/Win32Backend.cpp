#include "backends/win32/Win32Backend.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "backends/win32/AccessibleField.h"
#include "backends/win32/DibCanvas.h"
#include "backends/win32/GdiText.h"
#include "backends/win32/PreciseTimer.h"
#include "backends/win32/SystemError.h"
#include "backends/win32/Utf16.h"
#include "seam/DeviceText.h"
#include "seam/ScaledScene.h"

namespace ui::win32 {

namespace {

constexpr const wchar_t* mainWindowClass = L"pokutara.main";
constexpr const wchar_t* wakeUpWindowClass = L"pokutara.wakeups";
// What the wake-up timer posts when the time it was set for has come.
constexpr UINT wakeMessage = WM_APP + 1;
// Posted once the first frame is painted, so that what waits for it runs when the window
// is idle.
constexpr UINT firstFrameMessage = WM_APP + 2;
constexpr WORD iconResource = 1;
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr double defaultDpi = 96.0;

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
    int dpi = 0;
    if (dpiForWindow) {
        dpi = static_cast<int>(dpiForWindow(window));
    } else if (const HDC screen = ::GetDC(nullptr)) {
        dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
    }
    // Either way a failure is 0, which would scale the scene to nothing.
    return dpi > 0 ? dpi / defaultDpi : 1.0;
}

std::filesystem::path modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // No length at all: the system cannot say, and the path stays empty.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// As the Qt backend says when there is no display: one line on the standard error and
// status 1. A game without its window has nowhere to show a box.
[[noreturn]] void cannotOpenWindow() {
    const DWORD error = ::GetLastError();
    const std::filesystem::path program = modulePath();
    // A window refused by a hook, say, comes with no error code.
    const std::string why = error != 0 ? systemText(error) : "the system gave no reason";
    const std::string line =
        utf8(program.stem().native()) + ": cannot open a window: " + why + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Null if the system cannot make the menu or any of its items.
HMENU buildMenu(HMENU menu, const std::vector<MenuEntry>& entries) {
    if (!menu) {
        return nullptr;
    }
    for (const auto& entry : entries) {
        const std::wstring caption = utf16(entry.caption);
        bool added = false;
        if (entry.children.empty()) {
            added = ::AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.command),
                                  caption.c_str());
        } else if (const HMENU popup = buildMenu(::CreatePopupMenu(), entry.children)) {
            added =
                ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
            if (!added) {
                ::DestroyMenu(popup);
            }
        }
        if (!added) {
            ::DestroyMenu(menu);
            return nullptr;
        }
    }
    return menu;
}

}  // namespace

struct Win32Backend::Native {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    BackendEvents* events = nullptr;
    HWND window = nullptr;
    HWND wakeUps = nullptr;
    int sceneWidth = 0;
    int sceneHeight = 0;
    COLORREF formColour = 0;
    double scale = 1.0;
    std::unique_ptr<DibCanvas> scene;  // the frame as presented at 1x
    // At any other scale, how the frame is scaled, and the scene in device pixels.
    std::unique_ptr<ScaledScene> scaling;
    std::unique_ptr<DibCanvas> deviceScene;
    std::unique_ptr<PreciseTimer> wakeUpTimer;  // made when first asked for
    AccessibleField* field = nullptr;           // shared with the clients that hold it
    bool comStarted = false;
    bool firstFramePainted = false;

    static LRESULT CALLBACK mainProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK wakeUpProcedure(HWND, UINT, WPARAM, LPARAM);
    static Native* boundTo(HWND window, UINT message, LPARAM lParam);

    LRESULT onPaint();
    LRESULT onPress(LPARAM position, bool secondOfDoubleClick);
    LRESULT onRelease(LPARAM position);
    LRESULT onKey(WPARAM key, LPARAM flags);
    LRESULT onGetObject(WPARAM flags, LPARAM object);
    LRESULT onCommand(WPARAM command, LPARAM control);
    LRESULT onClose();
    LRESULT onDpiChanged(WPARAM dpi, LPARAM suggested);
    LRESULT onWakeUp();

    void presentAsIs(HDC dc, Rect dirty);
    void presentScaled(HDC dc, const RECT& asked, Rect dirty);
    bool complete(const Picture& frame) const;
    void framePresented();

    bool registerClasses();
    void setScale(double dpiScale);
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
            case WM_KEYDOWN:
                return native->onKey(wParam, lParam);
            case WM_GETOBJECT:
                return native->onGetObject(wParam, lParam);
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

LRESULT CALLBACK Win32Backend::Native::wakeUpProcedure(HWND window, UINT message, WPARAM wParam,
                                                       LPARAM lParam) {
    auto* native = boundTo(window, message, lParam);
    if (native && message == wakeMessage) {
        return native->onWakeUp();
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The scene is drawn at the top left; the form's colour fills the rest of a larger
// (maximised) client area.
LRESULT Win32Backend::Native::onPaint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    const Rect whole{0, 0, sceneWidth, sceneHeight};
    const Rect dirty = toScene(paint.rcPaint, scale).intersected(whole);
    const RECT device = toDevice(whole, scale);
    if (!dirty.empty()) {
        if (scaling) {
            presentScaled(dc, paint.rcPaint, dirty);
        } else {
            presentAsIs(dc, dirty);
        }
    }
    ::ExcludeClipRect(dc, device.left, device.top, device.right, device.bottom);
    ::SetDCBrushColor(dc, formColour);
    ::FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
    ::EndPaint(window, &paint);
    return 0;
}

// At 1x the frame is presented as it is, its text in it.
void Win32Backend::Native::presentAsIs(HDC dc, Rect dirty) {
    if (!scene->valid()) {
        return;
    }
    if (const Picture& frame = events->compose(dirty, TextLines::inPicture).picture;
        complete(frame)) {
        scene->copyIn(frame, dirty, {dirty.left, dirty.top});
        framePresented();
    }
    ::BitBlt(dc, dirty.left, dirty.top, dirty.width, dirty.height, scene->dc(), dirty.left,
             dirty.top, SRCCOPY);
}

// At any other scale the frame is scaled to device pixels where the window asked for them,
// and its text drawn over it there with the face at the device's size.
void Win32Backend::Native::presentScaled(HDC dc, const RECT& asked, Rect dirty) {
    const Rect area =
        Rect{asked.left, asked.top, asked.right - asked.left, asked.bottom - asked.top}.intersected(
            {0, 0, scaling->width(), scaling->height()});
    if (area.empty() || !deviceScene->valid()) {
        return;
    }
    if (const ComposedFrame frame = events->compose(dirty, TextLines::apart);
        complete(frame.picture)) {
        ::GdiFlush();
        scaling->draw(frame.picture, area, deviceScene->row(area.top) + area.left,
                      static_cast<std::size_t>(scaling->width()));
        for (const PlacedText& placed : frame.textApart) {
            const PlacedText line = onDevice(placed, scale);
            drawGdiText(deviceScene->dc(), line.baseline, line.clip.intersected(area), line.text,
                        line.font);
        }
        framePresented();
    }
    ::BitBlt(dc, area.left, area.top, area.width, area.height, deviceScene->dc(), area.left,
             area.top, SRCCOPY);
}

// A frame smaller than the scene (none composed yet) leaves the last one shown.
bool Win32Backend::Native::complete(const Picture& frame) const {
    return frame.width >= sceneWidth && frame.height >= sceneHeight;
}

void Win32Backend::Native::framePresented() {
    if (!std::exchange(firstFramePainted, true)) {
        ::PostMessageW(window, firstFrameMessage, 0, 0);
    }
}

// The mouse stays captured until the release, which is then seen even outside.
LRESULT Win32Backend::Native::onPress(LPARAM position, bool secondOfDoubleClick) {
    ::SetCapture(window);
    events->pressed(
        {toScene(position, scale), static_cast<Moment>(::GetMessageTime()), secondOfDoubleClick});
    return 0;
}

LRESULT Win32Backend::Native::onRelease(LPARAM position) {
    ::ReleaseCapture();
    events->released({toScene(position, scale)});
    return 0;
}

// Space and Enter, but not as part of a shortcut with Ctrl; the system flags a key held
// down by its previous state.
LRESULT Win32Backend::Native::onKey(WPARAM key, LPARAM flags) {
    const bool repeat = (flags & (1 << 30)) != 0;
    if (::GetKeyState(VK_CONTROL) >= 0 && (key == VK_SPACE || key == VK_RETURN)) {
        events->keyPressed(key == VK_SPACE ? Key::space : Key::enter, repeat);
        return 0;
    }
    return ::DefWindowProcW(window, WM_KEYDOWN, key, flags);
}

LRESULT Win32Backend::Native::onGetObject(WPARAM flags, LPARAM object) {
    if (static_cast<DWORD>(object) == static_cast<DWORD>(OBJID_CLIENT) && field) {
        return field->answer(flags);
    }
    return ::DefWindowProcW(window, WM_GETOBJECT, flags, object);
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
    setScale(HIWORD(dpi) / defaultDpi);
    const auto* r = reinterpret_cast<const RECT*>(suggested);
    ::SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    fitClientArea();
    ::InvalidateRect(window, nullptr, FALSE);
    return 0;
}

// Taken before the layer runs, so that a box a handler raises is woken too.
LRESULT Win32Backend::Native::onWakeUp() {
    wakeUpTimer->wakeTaken();
    events->timersDue();
    return 0;
}

// A class left registered by an earlier backend in this process is the same class.
bool registered(const WNDCLASSEXW& windowClass) {
    return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool Win32Backend::Native::registerClasses() {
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

    WNDCLASSEXW wakeUps{};
    wakeUps.cbSize = sizeof(wakeUps);
    wakeUps.lpfnWndProc = wakeUpProcedure;
    wakeUps.hInstance = instance;
    wakeUps.lpszClassName = wakeUpWindowClass;
    return registered(main) && registered(wakeUps);
}

void Win32Backend::Native::setScale(double dpiScale) {
    scale = dpiScale;
    if (scale == 1.0) {
        scaling.reset();
        deviceScene.reset();
        return;
    }
    scaling = std::make_unique<ScaledScene>(sceneWidth, sceneHeight, scale);
    deviceScene = std::make_unique<DibCanvas>(scaling->width(), scaling->height());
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
    // Screen readers reach the field through COM, which hands it over from this thread's
    // apartment. A thread already in another keeps it.
    native_->comStarted = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    // Wake-ups go to a window of their own, which exists before the main window does.
    if (native_->registerClasses()) {
        native_->wakeUps = ::CreateWindowExW(0, wakeUpWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                             nullptr, native_->instance, native_.get());
    }
    if (!native_->wakeUps) {
        cannotOpenWindow();
    }
}

Win32Backend::~Win32Backend() {
    native_->wakeUpTimer.reset();
    if (native_->window) {
        ::DestroyWindow(native_->window);
    }
    if (native_->field) {
        native_->field->Release();
    }
    ::DestroyWindow(native_->wakeUps);
    if (native_->comStarted) {
        ::CoUninitialize();
    }
}

void Win32Backend::connect(BackendEvents& events) {
    native_->events = &events;
}

void Win32Backend::openWindow(const WindowDescription& description) {
    auto& native = *native_;
    native.sceneWidth = description.clientWidth;
    native.sceneHeight = description.clientHeight;
    native.formColour = RGB((description.colour >> 16) & 0xFF, (description.colour >> 8) & 0xFF,
                            description.colour & 0xFF);
    native.scene = std::make_unique<DibCanvas>(description.clientWidth, description.clientHeight);
    RECT frame{0, 0, description.clientWidth, description.clientHeight};
    ::AdjustWindowRectEx(&frame, windowStyle, TRUE, 0);
    const std::wstring caption = utf16(description.caption);
    const HMENU menu = buildMenu(::CreateMenu(), description.menuBar);
    if (menu && native.scene->valid()) {
        native.window =
            ::CreateWindowExW(0, mainWindowClass, caption.c_str(), windowStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, menu, native.instance, native_.get());
    }
    if (!native.window) {
        cannotOpenWindow();
    }
    native.setScale(windowScale(native.window));
    native.fitClientArea();
    native.field = AccessibleField::create(native.window, utf16(description.fieldName));
}

void Win32Backend::invalidate(Rect area) {
    if (native_->window) {
        const RECT device = toDevice(area, native_->scale);
        ::InvalidateRect(native_->window, &device, FALSE);
    }
}

Moment Win32Backend::now() const {
    return PreciseTimer::now();
}

void Win32Backend::wakeAt(std::optional<Moment> due) {
    auto& timer = native_->wakeUpTimer;
    if (!timer && due) {
        timer = std::make_unique<PreciseTimer>([window = native_->wakeUps] {
            return ::PostMessageW(window, wakeMessage, 0, 0) != FALSE;
        });
    }
    if (timer) {
        timer->wakeAt(due);
    }
}

double Win32Backend::textWidth(const std::string& text, const Font& font) {
    return gdiTextWidth(text, font);
}

void Win32Backend::drawText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                            const Font& font) {
    drawGdiText(frame, baseline, clip, text, font);
}

// MessageBoxW runs its own loop, which goes on dispatching the wake-up messages.
void Win32Backend::showMessageBox(const MessageBoxDescription& box) {
    const UINT icon = box.icon == MessageIcon::error ? MB_ICONERROR : MB_ICONINFORMATION;
    if (!::MessageBoxW(native_->window, utf16(box.text).c_str(), utf16(box.caption).c_str(),
                       MB_OK | icon)) {
        throwLastError("MessageBoxW");
    }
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

void Win32Backend::announce(const std::string& text) {
    if (native_->field) {
        native_->field->announce(utf16(text));
    }
}

std::filesystem::path Win32Backend::executablePath() const {
    return modulePath();
}

void* Win32Backend::nativeWindow() const {
    return native_->window;
}

}  // namespace ui::win32
