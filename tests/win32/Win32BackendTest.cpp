// The real program on the Win32 backend, driven through window messages (run under Wine
// with a virtual display). Limits on waiting keep a failing test from hanging; none of
// them is a measure of speed.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AboutText.h"
#include "KeyContract.h"
#include "PressContract.h"
#include "ProgramOver.h"
#include "TextContract.h"
#include "TimerContract.h"
#include "Unit12.h"
#include "WindowText.h"
#include "backends/win32/PreciseTimer.h"
#include "backends/win32/Utf16.h"
#include "backends/win32/Win32Backend.h"
#include "game/Texts.h"
#include "seam/Errors.h"
#include "ui/Dialogs.h"
#include "ui/TimerSchedule.h"

namespace {

using namespace std::chrono_literals;

using ui::win32::utf16;

// The system's class for dialogs, message boxes among them.
bool isMessageBox(HWND window) {
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, 16);
    return std::wstring(kind) == L"#32770";
}

BOOL CALLBACK pressOkIfBox(HWND window, LPARAM) {
    if (isMessageBox(window)) {
        ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return TRUE;
}

// Dispatches this thread's messages until `done` holds; false if it never does.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s,
               bool* quit = nullptr) {
    // The queue is emptied before `done` is tested, and `done` before the deadline, so even a tiny
    // limit handles what is pending and asks once. A box or menu opened by a dispatched message
    // runs its own loop inside DispatchMessageW, and neither test happens until that loop ends.
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is only noted here; it doesn't end the loop. A caller that wants to stop on
            // it must have `done` look at the same flag.
            if (message.message == WM_QUIT && quit) {
                *quit = true;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (done()) {
            return true;
        }
        // The wait below lasts at most 5 ms, so a condition that no message announces, such as a
        // flag set by another thread, is still polled.
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// The condition holds at its first test, which comes after one full drain of the queue.
void pumpPending() {
    pumpUntil([] { return true; });
}

// Answers the next message box this thread shows, as a player would: reads its caption
// and text, waits `keepOpen`, then presses OK.
class BoxAnswerer {
  public:
    // The init-capture runs on the constructing thread, so `owner` is the thread that will show
    // the box, not the new one. `thread_` is declared last so that the strings and the flag exist
    // before the worker can touch them.
    explicit BoxAnswerer(std::chrono::milliseconds keepOpen = 0ms)
        : thread_([this, keepOpen, owner = ::GetCurrentThreadId()] { answer(owner, keepOpen); }) {}
    // If no box ever appears, this join lasts until the worker gives up after 20 seconds.
    ~BoxAnswerer() { thread_.join(); }

    bool answered() const { return answered_; }
    // The worker writes both strings before it sets `answered_`, so read them only once answered()
    // has returned true.
    std::wstring caption;
    std::wstring text;

  private:
    std::atomic<bool> answered_{false};
    std::thread thread_;

    static BOOL CALLBACK keepIfVisibleBox(HWND window, LPARAM found) {
        if (isMessageBox(window) && ::IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static HWND findBox(DWORD owner) {
        HWND found = nullptr;
        ::EnumThreadWindows(owner, keepIfVisibleBox, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    // Runs on the worker because the thread showing the box is held in the box's loop. That loop
    // also serves the text requests made here.
    void answer(DWORD owner, std::chrono::milliseconds keepOpen) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        HWND box = nullptr;
        while (!(box = findBox(owner)) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
        }
        // Leaves `answered_` false, so the waiting test runs into its own limit and fails there.
        if (!box) {
            return;
        }
        caption = textOf(box);
        text = textOf(::GetDlgItem(box, 0xFFFF));  // a message box's text control
        std::this_thread::sleep_for(keepOpen);
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        answered_ = true;
    }
};

// The program in a folder of plain art, its window shown.
struct Program : ProgramOver<ui::win32::Win32Backend> {
    // The base class is constructed before this initialiser runs, so `backend` can already be
    // asked for its window.
    HWND window = static_cast<HWND>(backend.nativeWindow());

    Program() {
        ::ShowWindow(window, SW_SHOWNORMAL);
        ::UpdateWindow(window);
    }

    // Presses and releases at client pixels; a release is handled before it returns.
    void press(int x, int y, UINT message = WM_LBUTTONDOWN) {
        ::PostMessageW(window, message, MK_LBUTTON, MAKELPARAM(x, y));
    }
    // Posted messages keep their order, so this pump handles any press still queued before the
    // release. MAKELPARAM keeps 16 bits of each coordinate: -2 travels as 0xFFFE and is -2 again
    // only when read as signed.
    void release(int x, int y) {
        ::PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        pumpPending();
    }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    // Takes the command from the first item of the second menu, so no test has to know its number.
    UINT aboutCommand() const { return ::GetMenuItemID(::GetSubMenu(::GetMenu(window), 1), 0); }
    // What the window shows at a client pixel, as 0x00RRGGBB.
    std::uint32_t shown(int x, int y) const {
        const HDC dc = ::GetDC(window);
        const COLORREF colour = ::GetPixel(dc, x, y);
        ::ReleaseDC(window, dc);
        // A COLORREF holds red in its lowest byte, the reverse of the pictures' order: 0x00338822
        // becomes 0x228833.
        return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    }
};

// Looks the item up by position, because an entry that opens a submenu is not found by a command
// number. The text keeps its & marks.
std::wstring menuText(HMENU menu, int position) {
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

TEST(Win32Window, FixedClientAreaCaptionIconAndMenuBar) {
    Program p;
    RECT client;
    ::GetClientRect(p.window, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(textOf(p.window), L"ポクタラ");
    const auto style = ::GetWindowLongPtrW(p.window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_NE(::GetClassLongPtrW(p.window, GCLP_HICON), 0u);

    const HMENU bar = ::GetMenu(p.window);
    ASSERT_EQ(::GetMenuItemCount(bar), 2);
    EXPECT_EQ(menuText(bar, 0), L"終了(&Y)");
    EXPECT_EQ(menuText(bar, 1), L"ヘルプ(&Z)");
    EXPECT_EQ(menuText(::GetSubMenu(bar, 1), 0), L"バージョン情報(&Z)");
}

TEST(Win32Window, TitlePictureIsPresentedPixelForPixel) {
    Program p;
    pumpPending();
    const auto& title = p.form->Image1->picture();
    // Includes both extreme corners; 639,479 is the last pixel of a 640 by 480 area, so a shift or
    // scaling by one pixel would show.
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 60}, {320, 240}, {639, 479}}) {
        EXPECT_EQ(p.shown(x, y), title.at(x, y)) << x << "," << y;
    }
}

// Alt+Y, Alt+F4 and the close box all end the message loop.
TEST(Win32Window, ExitByAccessKeyOrCloseBoxEndsTheLoop) {
    const struct {
        const char* name;
        WPARAM command;
        LPARAM key;
    } cases[] = {{"Alt+Y", SC_KEYMENU, 'y'}, {"close box, Alt+F4", SC_CLOSE, 0}};
    for (const auto& c : cases) {
        // Each case ends the program's loop, so each needs a program of its own.
        Program p;
        bool quit = false;
        ::PostMessageW(p.window, WM_SYSCOMMAND, c.command, c.key);
        EXPECT_TRUE(pumpUntil([&] { return quit; }, 10s, &quit)) << c.name;
    }
}

TEST(Win32Window, AltZThenZShowsTheAboutBox) {
    Program p;
    BoxAnswerer box;
    // The help menu opens on Alt+Z; its own loop then takes the Z of its one item.
    ::PostMessageW(p.window, WM_SYSCOMMAND, SC_KEYMENU, 'z');
    ::PostMessageW(p.window, WM_CHAR, 'z', 0);
    ASSERT_TRUE(pumpUntil([&] { return box.answered(); }));
    EXPECT_EQ(box.caption, L"情報");
    EXPECT_EQ(box.text, utf16(aboutText("ポクタラ")));
}

TEST(Win32Window, MissingArtFolderShowsTheErrorBoxAndGoesOn) {
    Program p;
    p.art.remove("cg");
    BoxAnswerer box;
    p.click(100, 100);
    ASSERT_TRUE(pumpUntil([&] { return box.answered(); }));
    const auto path = (p.art.root() / "cg" / "h.bmp").make_preferred();
    const auto expected = ui::errorBox(
        p.application.Title(), ui::CannotOpenFile(path, ui::OpenFailure::noSuchFolder).what());
    EXPECT_EQ(box.caption, utf16(expected.caption));
    EXPECT_EQ(box.text, utf16(expected.text));
    EXPECT_EQ(p.state().scene, game::title);
}

// From the title to the record and back, every press a posted mouse message.
TEST(Win32Window, WholeAttemptThroughWindowMessages) {
    Program p;
    p.click(100, 100);
    p.click(100, 100);
    ASSERT_EQ(p.state().scene, game::mashing);
    // Each counted press is worth 4, both in distance and in bar pixels, so five give 20. The
    // label text checked further down has that 20 written out and must change along with this
    // number.
    constexpr int counted = 5;
    for (int i = 0; i < counted; ++i) {
        p.click(100 + 40 * i, 150);
    }
    // Neither this press nor the next may count: one arrives as a double-click, the other is let
    // go outside the window.
    p.press(100, 150, WM_LBUTTONDBLCLK);  // the second press of a double-click
    p.release(100, 150);
    p.press(100, 150);
    p.release(-2, 150);  // outside the client area, seen through the capture
    EXPECT_EQ(p.state().clicks, counted);
    ::UpdateWindow(p.window);
    // Twenty pixels are filled, x 0 to 19, so 19 is the last white one and 20 already shows the
    // colour behind.
    EXPECT_EQ(p.shown(4 * counted - 1, 16), 0xFFFFFFu);
    EXPECT_EQ(p.shown(4 * counted, 16), 0x228833u);

    ASSERT_TRUE(pumpUntil([&] { return p.state().scene == game::result; }, 30s));
    EXPECT_EQ(p.state().distance, 4 * counted);
    EXPECT_EQ(p.form->Label1->Caption(), "タダイマノキロク　20　メートル");
    p.click(100, 150);
    EXPECT_EQ(p.state().scene, game::ready);
    EXPECT_EQ(p.form->Shape1->Width(), 0);
}

// The countdown goes on behind the about box: its loop dispatches the ticks.
TEST(Win32Window, TimersTickWhileTheAboutBoxIsOpen) {
    Program p;
    p.click(100, 100);
    p.click(100, 100);
    // The box stays open long enough for the two ticks asked for below. Meanwhile pumpUntil is
    // held inside DispatchMessageW, so its own loop can't be what delivers them.
    BoxAnswerer box(2500ms);
    ::PostMessageW(p.window, WM_COMMAND, p.aboutCommand(), 0);
    ASSERT_TRUE(pumpUntil([&] { return box.answered(); }));
    EXPECT_GE(p.state().ticks, 2);
}

class EventCounter : public ui::BackendEvents {
  public:
    explicit EventCounter(ui::Backend& backend) : timers(backend, [this](int) { ++ticks; }) {}

    ui::TimerSchedule timers;
    int ticks = 0;
    int firstFrames = 0;
    ui::Picture frame{64, 64, ui::PixelBuffer(64 * 64, 0x123456)};
    void timersDue() override { timers.wake(); }
    void firstFrameShown() override { ++firstFrames; }
    void pressed(const ui::Press&) override {}
    void released(const ui::Release&) override {}
    void menuChosen(int) override {}
    void closeRequested() override {}
    ui::ComposedFrame compose(ui::Rect, ui::TextLines) override { return {frame, {}}; }
};

// A client area larger than the scene (a window shown maximised) shows the form's own
// colour beyond it.
TEST(Win32Window, BeyondTheSceneTheFormsColourShows) {
    ui::win32::Win32Backend backend;
    EventCounter events(backend);
    backend.connect(events);
    backend.openWindow({"maximised", 64, 64, {}, {}, {}, 0x102030});
    const auto window = static_cast<HWND>(backend.nativeWindow());
    ::ShowWindow(window, SW_MAXIMIZE);
    ::UpdateWindow(window);
    pumpPending();
    RECT client;
    ::GetClientRect(window, &client);
    ASSERT_GT(client.right, 64);
    ASSERT_GT(client.bottom, 64);
    const HDC dc = ::GetDC(window);
    EXPECT_EQ(::GetPixel(dc, client.right - 1, client.bottom - 1), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(::GetPixel(dc, 63, 63), RGB(0x12, 0x34, 0x56));
    ::ReleaseDC(window, dc);
}

// What waits for the first frame is told once, after that frame is painted, not before.
TEST(Win32Window, FirstFrameShownOnceAfterItIsPainted) {
    ui::win32::Win32Backend backend;
    EventCounter events(backend);
    backend.connect(events);
    backend.openWindow({"first frame", 64, 64, {}, {}, {}, 0});
    const auto window = static_cast<HWND>(backend.nativeWindow());
    EXPECT_EQ(events.firstFrames, 0);
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    ASSERT_TRUE(pumpUntil([&] { return events.firstFrames == 1; }));
    backend.invalidate({0, 0, 64, 64});
    pumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(events.firstFrames, 1);
}

// A wake-up the system will not post (its queue full, say) is posted again until it is taken.
TEST(Win32Timers, RefusedPostIsTriedAgainUntilTaken) {
    std::atomic<int> tries{0};
    ui::win32::PreciseTimer timer([&] { return ++tries == 3; });
    timer.wakeAt(ui::win32::PreciseTimer::now());
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (tries < 3 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(tries, 3);
}

// Refuses to make the game's main window, as a system out of window resources would.
LRESULT CALLBACK refuseMainWindow(int code, WPARAM window, LPARAM details) {
    if (code == HCBT_CREATEWND) {
        const wchar_t* kind = reinterpret_cast<const CBT_CREATEWNDW*>(details)->lpcs->lpszClass;
        if (!IS_INTRESOURCE(kind) && std::wstring(kind) == L"pokutara.main") {
            return 1;
        }
    }
    return ::CallNextHookEx(nullptr, code, window, details);
}

// As without a display on Linux: one line, and status 1.
TEST(Win32WindowDeathTest, WindowTheSystemWillNotMakeIsReportedInOneLine) {
    EXPECT_EXIT(
        {
            ::SetWindowsHookExW(WH_CBT, refuseMainWindow, nullptr, ::GetCurrentThreadId());
            Program p;
        },
        testing::ExitedWithCode(1), "^win32_backend_tests: cannot open a window: .+\\n$");
}

TEST(Win32Timers, TickUntilStoppedAndDropATickAlreadyPosted) {
    ui::win32::Win32Backend backend;
    EventCounter counter(backend);
    backend.connect(counter);
    const int timer = counter.timers.start(5);
    ASSERT_TRUE(pumpUntil([&] { return counter.ticks >= 3; }));

    // Wait, without handling it, for the next tick to be queued; then stop the timer.
    const auto end = std::chrono::steady_clock::now() + 20s;
    MSG queued{};
    // WM_APP to 0xBFFF is the range for an application's private messages. PM_NOREMOVE leaves the
    // tick in the queue, which is the point of the test. On a timeout `queued` stays zero and the
    // assertion below fails.
    while (!::PeekMessageW(&queued, nullptr, WM_APP, 0xBFFF, PM_NOREMOVE) &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GE(queued.message, static_cast<UINT>(WM_APP));
    // The queued tick is not yet counted here. The pump after stop() dispatches it, and the count
    // must still not move.
    const int before = counter.ticks;
    counter.timers.stop(timer);
    pumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(counter.ticks, before);
}

// The timer contract on the Win32 backend's wake-ups.
class Win32TimerDriver : public contract::TimerDriver {
  public:
    ui::Backend& backend() override { return win32_; }
    bool runUntil(const std::function<bool()>& done) override { return pumpUntil(done); }
    void busyFor(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void showBox() override {
        win32_.showMessageBox({ui::MessageIcon::information, "box", "open", "OK"});
    }
    void closeBox() override { ::EnumThreadWindows(::GetCurrentThreadId(), pressOkIfBox, 0); }

  private:
    ui::win32::Win32Backend win32_;
};

class Win32TimerContract : public testing::Test {
  protected:
    // googletest builds the fixture anew for each test, so no timer or window carries over from
    // one to the next.
    Win32TimerDriver driver;
};

TIMER_CONTRACT_TESTS(Win32TimerContract)

TEST(Win32TextContract, TextStandsAtItsBox) {
    ui::win32::Win32Backend win32;
    contract::textStandsAtItsBox(win32);
}

// The press contract with real input: SendInput with the table's times, which the system
// reads double-clicks from (the window's class asks for them).
class Win32PressDriver : public contract::PressDriver {
  public:
    // The table's times are offsets from this one reading: with a base of 1000, a press at 200 is
    // stamped 1200, however long the test really takes.
    explicit Win32PressDriver(HWND window) : window_(window), base_(::GetTickCount()) {}

    void press(ui::Point at, int ms) override { send(at, ms, MOUSEEVENTF_LEFTDOWN); }
    void release(ui::Point at, int ms) override { send(at, ms, MOUSEEVENTF_LEFTUP); }
    void settle() override {
        pumpUntil([] { return false; }, 300ms);
    }

  private:
    HWND window_;
    DWORD base_;

    void send(ui::Point at, int ms, DWORD button) {
        // The cursor is placed in screen coordinates first; the input itself carries no movement,
        // so the button acts wherever the cursor stands.
        POINT screen{at.x, at.y};
        ::ClientToScreen(window_, &screen);
        ::SetCursorPos(screen.x, screen.y);
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = button;
        // A time of zero would make the system put in its own stamp, and the double-click spacing
        // would then depend on how fast the test runs.
        input.mi.time = base_ + static_cast<DWORD>(ms);
        ::SendInput(1, &input, sizeof(input));
        pumpPending();
    }
};

TEST(Win32PressContract, EveryCaseOfTheTable) {
    ui::win32::Win32Backend backend;
    ui::Application application(backend);
    application.Initialize();
    const auto& form = application.CreateForm<contract::PressForm>();
    const auto window = static_cast<HWND>(backend.nativeWindow());
    ::SetWindowPos(window, HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE);
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    ::UpdateWindow(window);
    // Real input goes to the window under the cursor, so this one gets time to come up in front
    // before the first press.
    pumpUntil([] { return false; }, 300ms);
    Win32PressDriver driver(window);
    contract::runPressCases(driver, form);
}

// What MSAA shows of the client area, read through the calls a screen reader makes.
class HeardField {
  public:
    explicit HeardField(HWND window) {
        ::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                     reinterpret_cast<void**>(&field_));
    }
    ~HeardField() {
        if (field_) {
            field_->Release();
        }
    }
    explicit operator bool() const { return field_ != nullptr; }

    std::wstring name() const { return text(&IAccessible::get_accName); }
    std::wstring value() const { return text(&IAccessible::get_accValue); }
    LONG number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
        VARIANT out{};
        (field_->*get)(self(), &out);
        return out.vt == VT_I4 ? out.lVal : -1;
    }

    static VARIANT self() {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = CHILDID_SELF;
        return child;
    }
    static std::wstring valueOf(IAccessible* element, const VARIANT& child) {
        BSTR value = nullptr;
        std::wstring out;
        if (SUCCEEDED(element->get_accValue(child, &value)) && value) {
            out = value;
            ::SysFreeString(value);
        }
        return out;
    }

  private:
    IAccessible* field_ = nullptr;

    std::wstring text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        BSTR value = nullptr;
        std::wstring out;
        if (SUCCEEDED((field_->*get)(self(), &value)) && value) {
            out = value;
            ::SysFreeString(value);
        }
        return out;
    }
};

// Every value the client area is announced to hold, as a screen reader hears of it: from
// the change events of this process, each read back through the element it names.
class ValueChanges {
  public:
    ValueChanges() {
        heard_ = &values;
        hook_ = ::SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                  onChange, ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~ValueChanges() {
        ::UnhookWinEvent(hook_);
        heard_ = nullptr;
    }
    explicit operator bool() const { return hook_ != nullptr; }

    std::vector<std::wstring> values;

  private:
    HWINEVENTHOOK hook_;
    static inline std::vector<std::wstring>* heard_ = nullptr;

    static void CALLBACK onChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD) {
        IAccessible* element = nullptr;
        VARIANT which{};
        if (heard_ &&
            SUCCEEDED(::AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                  static_cast<DWORD>(child), &element, &which))) {
            heard_->push_back(HeardField::valueOf(element, which));
            element->Release();
        }
    }
};

// Keys as the keyboard gives them, to the window with the focus.
void sendKey(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &input, sizeof(input));
}

void focus(HWND window) {
    ::SetForegroundWindow(window);
    ::SetFocus(window);
    pumpUntil([] { return false; }, 300ms);
}

TEST(Win32Access, ClientAreaIsOneElementNamedForTheGameWithTheFocus) {
    Program p;
    focus(p.window);
    HeardField field(p.window);
    ASSERT_TRUE(field);
    EXPECT_EQ(field.name(), L"ポクタラ");
    EXPECT_EQ(field.number(&IAccessible::get_accRole), ROLE_SYSTEM_STATICTEXT);
    const LONG state = field.number(&IAccessible::get_accState);
    EXPECT_TRUE(state & STATE_SYSTEM_FOCUSABLE) << state;
    EXPECT_TRUE(state & STATE_SYSTEM_FOCUSED) << state;
    EXPECT_EQ(field.value(), L"");
}

// Each key pressed and let go at its time, the game's messages handled meanwhile.
void pressKey(WORD key, std::chrono::milliseconds thenWait) {
    sendKey(key, true);
    sendKey(key, false);
    pumpUntil([] { return false; }, thenWait);
}

TEST(Win32Access, WholeAttemptPlayedBySpaceIsHeardLineByLine) {
    Program p;
    focus(p.window);
    ValueChanges changes;
    ASSERT_TRUE(changes);
    pressKey(VK_SPACE, 1000ms);  // the title gives way to the field
    pressKey(VK_SPACE, 1000ms);  // the countdown starts
    ASSERT_EQ(p.state().scene, game::mashing);
    constexpr int rapid = 12;  // 50 ms apart: every other one counts
    for (int i = 0; i < rapid; ++i) {
        pressKey(VK_SPACE, 50ms);
    }
    ASSERT_TRUE(pumpUntil([&] { return p.state().scene == game::result; }, 30s));
    pressKey(VK_RETURN, 100ms);  // the field is reset
    EXPECT_EQ(p.state().scene, game::ready);

    const auto& heard = changes.values;
    ASSERT_EQ(heard.size(), 4u);
    const auto& cries = game::texts::battleCries;
    EXPECT_TRUE(std::any_of(cries.begin(), cries.end(),
                            [&](auto cry) { return utf16(std::string(cry)) == heard[1]; }));
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"レンタ゛セヨ！", heard[1],
                                                L"タダイマノキロク　24　メートル", L""}));
    EXPECT_EQ(HeardField(p.window).value(), L"");
}

// The keyboard contract with real input: SendInput at the table's times, a held key
// pressed again without being let go, which the system flags as its repetition.
class Win32KeyDriver : public contract::KeyDriver {
  public:
    Win32KeyDriver() : start_(std::chrono::steady_clock::now()) {}

    void press(contract::Stroke stroke, int ms) override {
        pumpUntil([&] {
            return std::chrono::steady_clock::now() >= start_ + std::chrono::milliseconds(ms);
        });
        if (stroke != contract::Stroke::heldSpace) {
            letGo();
        }
        held_ = keyOf(stroke);
        sendKey(held_, true);
        pumpPending();
    }
    void settle() override {
        letGo();
        pumpUntil([] { return false; }, 300ms);
    }

  private:
    std::chrono::steady_clock::time_point start_;
    WORD held_ = 0;

    static WORD keyOf(contract::Stroke stroke) {
        switch (stroke) {
            case contract::Stroke::space:
            case contract::Stroke::heldSpace:
                return VK_SPACE;
            case contract::Stroke::enter:
                return VK_RETURN;
            case contract::Stroke::otherKey:
                return 'A';
        }
        return 0;
    }
    void letGo() {
        if (held_) {
            sendKey(std::exchange(held_, 0), false);
        }
    }
};

TEST(Win32KeyContract, EveryCaseOfTheTable) {
    ui::win32::Win32Backend backend;
    ui::Application application(backend);
    application.Initialize();
    const auto& form = application.CreateForm<contract::KeyForm>();
    const auto window = static_cast<HWND>(backend.nativeWindow());
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    focus(window);
    Win32KeyDriver driver;
    contract::runKeyCases(driver, form);
}

}  // namespace
