// The program players get, started as a player starts it (in the folder that holds cg/)
// and driven from outside through its window, as another program on the desktop would.
// Limits on waiting keep a failing test from hanging; none of them is a measure of speed.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ArtFolder.h"
#include "WindowText.h"
#include "backends/win32/Utf16.h"
#include "seam/Errors.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using ui::win32::utf16;

std::wstring classOf(HWND window) {
    wchar_t kind[64] = {};
    ::GetClassNameW(window, kind, 64);
    return kind;
}

// The game's art: a field and three poses; which of them a test leaves out is its case.
void writeArt(const ArtFolder& art) {
    art.write("cg/h.bmp", solid(640, 480, 0x228833));
    for (const char* sprite : {"cg/a1.bmp", "cg/a2.bmp", "cg/a3.bmp", "cg/b.bmp"}) {
        art.write(sprite, solid(64, 96, 0x3355AA));
    }
}

// pokutara.exe running in `folder`, ended when the test is done with it.
class Game {
  public:
    explicit Game(const fs::path& folder) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        const std::wstring exe = fs::absolute(POKUTARA_EXE).make_preferred().native();
        started_ = ::CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                    folder.c_str(), &startup, &process_);
        window = started_ ? waitFor(L"pokutara.main") : nullptr;
    }
    ~Game() {
        if (started_) {
            if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                ::TerminateProcess(process_.hProcess, 99);
            }
            ::CloseHandle(process_.hThread);
            ::CloseHandle(process_.hProcess);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    HWND window = nullptr;

    void click(int x, int y) const {
        ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    // The game's next visible message box, or null.
    HWND box(std::chrono::seconds limit = 20s) const { return waitFor(L"#32770", limit); }
    static void answer(HWND box) { ::PostMessageW(box, WM_COMMAND, IDOK, 0); }
    // Its exit status, once it has ended; -1 if it does not end.
    int exitStatus() const {
        if (::WaitForSingleObject(process_.hProcess, 20'000) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD status = 0;
        ::GetExitCodeProcess(process_.hProcess, &status);
        return static_cast<int>(status);
    }

  private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;

    struct Search {
        DWORD process;
        const wchar_t* kind;
        HWND found;
    };
    static BOOL CALLBACK keepIfFound(HWND window, LPARAM search) {
        auto& s = *reinterpret_cast<Search*>(search);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == s.process && ::IsWindowVisible(window) && classOf(window) == s.kind) {
            s.found = window;
            return FALSE;
        }
        return TRUE;
    }
    HWND waitFor(const wchar_t* kind, std::chrono::seconds limit = 30s) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        Search search{process_.dwProcessId, kind, nullptr};
        while (!search.found && std::chrono::steady_clock::now() < end) {
            ::EnumWindows(keepIfFound, reinterpret_cast<LPARAM>(&search));
            std::this_thread::sleep_for(20ms);
        }
        return search.found;
    }
};

TEST(ShippedExe, OpensItsWindowAndEndsWhenClosed) {
    ArtFolder art;
    writeArt(art);
    Game game(art.root());
    ASSERT_NE(game.window, nullptr);
    EXPECT_EQ(textOf(game.window), L"ポクタラ");
    RECT client{};
    ::GetClientRect(game.window, &client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    ::PostMessageW(game.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(game.exitStatus(), 0);
}

// The art the first click loads, broken in each way the player can meet: the box names the
// fault under the title the program takes from its own name, and the game goes on.
TEST(ShippedExe, BrokenArtShowsItsBoxAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> field;  // none: no cg/h.bmp at all
        std::string text;
    };
    ArtFolder art;
    const auto missing = (art.root() / "cg" / "h.bmp").make_preferred();
    const Case cases[] = {
        {"missing", {}, ui::CannotOpenFile(missing, ui::OpenFailure::noSuchFile).what()},
        {"not a bitmap",
         {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         ui::InvalidBitmap().what()},
        {"ends in its headers", {'B', 'M', 0, 0}, ui::StreamReadError().what()},
    };
    for (const Case& c : cases) {
        writeArt(art);
        if (c.field.empty()) {
            art.remove("cg/h.bmp");
        } else {
            art.writeBytes("cg/h.bmp", c.field);
        }
        Game game(art.root());
        ASSERT_NE(game.window, nullptr) << c.name;
        game.click(100, 100);
        const HWND box = game.box();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(textOf(box), L"pokutara") << c.name;
        EXPECT_EQ(textOf(::GetDlgItem(box, 0xFFFF)), utf16(c.text + ".")) << c.name;
        Game::answer(box);
        ::PostMessageW(game.window, WM_CLOSE, 0, 0);
        EXPECT_EQ(game.exitStatus(), 0) << c.name;
    }
}

// Without the landing pose, the first box comes when the flight lands: after the ten ticks
// of the countdown and the flight's own, all kept by the program's timers.
TEST(ShippedExe, CountdownAndFlightRunToTheLanding) {
    ArtFolder art;
    writeArt(art);
    art.remove("cg/a3.bmp");
    Game game(art.root());
    ASSERT_NE(game.window, nullptr);
    game.click(100, 100);
    game.click(100, 200);
    for (int i = 0; i < 5; ++i) {
        game.click(100 + 40 * i, 150);
    }
    const HWND box = game.box(60s);
    ASSERT_NE(box, nullptr);
    const auto path = (art.root() / "cg" / "a3.bmp").make_preferred();
    EXPECT_EQ(
        textOf(::GetDlgItem(box, 0xFFFF)),
        utf16(std::string(ui::CannotOpenFile(path, ui::OpenFailure::noSuchFile).what()) + "."));
    Game::answer(box);
}

}  // namespace
