// The scale contract on the Win32 backend under Wine, at the DPI of the prefix the suite
// runs in (LogPixels, see CMakeLists). What the window shows is read back from its screen
// DC; presses are window messages at client pixels, which a process that knows the
// monitor's DPI gets in device pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <memory>

#include "ScaleContract.h"
#include "backends/win32/Win32Backend.h"

namespace {

using namespace std::chrono_literals;

// Drains the whole message queue, then waits at most 5 ms for new input, so the loop neither spins
// nor sleeps through messages. The deadline is tested last, so even a zero span pumps once, and a
// slow handler can make the call outlast the span.
void pumpFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    do {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (std::chrono::steady_clock::now() < end);
}

class Win32ScaleDriver : public contract::ScaleDriver {
  public:
    // The window has to be shown and painted before a test runs, because shown() copies what its
    // DC holds. SWP_NOSIZE keeps the size the form was created with, which the first test
    // measures.
    Win32ScaleDriver() {
        application_.Initialize();
        form_ = &application_.CreateForm<contract::ScaleForm>();
        ::SetWindowPos(window(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
        ::ShowWindow(window(), SW_SHOWNORMAL);
        ::UpdateWindow(window());
        pumpFor(300ms);
    }

    const contract::ScaleForm& form() const { return *form_; }
    HWND window() const { return static_cast<HWND>(backend_.nativeWindow()); }

    ui::Backend& backend() override { return backend_; }

    // The monitor's DPI over 96, as the system gives it to the window.
    double scale() override {
        using DpiForWindow = UINT(WINAPI*)(HWND);
        // Looked up at run time, so the program still loads where user32 lacks the function; the
        // scale is then 1.0. A window at 144 DPI gives 144 / 96.0 = 1.5.
        const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
        return dpiForWindow ? dpiForWindow(window()) / 96.0 : 1.0;
    }

    ui::Picture shown() override {
        pumpFor(50ms);
        RECT client;
        ::GetClientRect(window(), &client);
        ui::Picture picture{client.right, client.bottom,
                            ui::PixelBuffer(static_cast<std::size_t>(client.right) *
                                            static_cast<std::size_t>(client.bottom))};
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = client.right;
        // A negative height makes the bitmap top-down, so its first row is the top one. With 32
        // bits a pixel the rows have no padding, and one index serves both buffers.
        info.bmiHeader.biHeight = -client.bottom;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        const HDC screen = ::GetDC(window());
        const HDC copy = ::CreateCompatibleDC(screen);
        void* bits = nullptr;
        const HBITMAP bitmap = ::CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = ::SelectObject(copy, bitmap);
        ::BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        ::GdiFlush();
        // The bits belong to the bitmap, so they are copied out before DeleteObject. GdiFlush
        // comes first because GDI may batch the blit.
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            // The top byte carries no colour in a BI_RGB bitmap; clearing it turns 0xFF102030 into
            // 0x102030.
            picture.pixels[i] = pixels[i] & 0xFFFFFF;
        }
        ::SelectObject(copy, previous);
        ::DeleteObject(bitmap);
        ::DeleteDC(copy);
        ::ReleaseDC(window(), screen);
        return picture;
    }

    void settle() override { pumpFor(50ms); }

    // Posted, so no system tells any of them the second press of a double-click.
    void click(ui::Point devicePixel) override {
        // x goes in the low word and y in the high one: (10, 20) becomes 0x0014000A.
        const LPARAM at = MAKELPARAM(devicePixel.x, devicePixel.y);
        ::PostMessageW(window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(window(), WM_LBUTTONUP, 0, at);
        // PostMessageW returns at once; this pump is what delivers the press and the release
        // before click returns.
        pumpFor(20ms);
    }

  private:
    // Declared before application_, which is constructed from it and so is also destroyed before
    // it.
    ui::win32::Win32Backend backend_;
    ui::Application application_{backend_};
    contract::ScaleForm* form_ = nullptr;
};

class Win32Scale : public testing::Test {
  protected:
    // One window serves the whole suite, so what one test does to the form is still there for the
    // next.
    static inline std::unique_ptr<Win32ScaleDriver> driver;
    static void SetUpTestSuite() { driver = std::make_unique<Win32ScaleDriver>(); }
    static void TearDownTestSuite() { driver.reset(); }
};

TEST_F(Win32Scale, TheSystemGivesTheScaleAskedFor) {
    EXPECT_EQ(driver->scale(), contract::scaleAskedFor());
    RECT client;
    ::GetClientRect(driver->window(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height. At 1.5 they
    // must be 960 and 720.
    EXPECT_EQ(client.right, std::lround(640 * driver->scale()));
    EXPECT_EQ(client.bottom, std::lround(480 * driver->scale()));
}

TEST_F(Win32Scale, PicturesAreEven) {
    contract::picturesAreEven(*driver);
}

TEST_F(Win32Scale, LineIsTheFacesOwnAtTheDevicesSize) {
    contract::lineIsTheFacesOwnAtTheDevicesSize(*driver);
}

TEST_F(Win32Scale, PressesLandOnTheScenePixelUnderThem) {
    contract::pressesLandOnTheScenePixelUnderThem(*driver, driver->form());
}

}  // namespace
