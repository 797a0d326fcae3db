/*
 * Spoils the load of cg/h.bmp, which the first click asks for, and checks the whole text of the
 * error box that follows. A table pairs ways of damaging the art folder with the reason expected,
 * and boxText builds the sentence to compare with. The later tests change the current folder
 * instead: deleted, nested very deep, or named with bytes that are not UTF-8. A Program has to
 * exist first, as relative paths here count on its art folder being the current one.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Program.h"

// Why the play field cannot be opened, and how the error box names it: the full path, the
// system's sentence with its own "。", and the full stop the box adds after it.
namespace {

namespace fs = std::filesystem;

// Puts the path in unescaped, so the test with bytes that are not UTF-8 spells out its text
// itself.
std::string boxText(const fs::path& fullPath, const std::string& reason) {
    return "ファイル\"" + fullPath.string() + "\"は開けません。" + reason + ".";
}

// Binds a local socket at `relative`, where the game expects a file.
void socketAt(const std::string& relative) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the zeroed struct supplies the
    // terminator. The field is small, and a relative path keeps the name short.
    std::strncpy(address.sun_path, relative.c_str(), sizeof address.sun_path - 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    // Binding creates the entry in the file system, and it stays there after the descriptor is
    // closed.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(s);
}

struct ReasonCase {
    const char* name;
    std::function<void(const ArtFolder&)> spoil;  // makes cg/h.bmp fail to open
    const char* reason;
};

void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << c.name;
}

const ReasonCase reasons[] = {
    {"MissingFile", [](const ArtFolder& art) { art.remove("cg/h.bmp"); },
     "指定されたファイルが見つかりません。"},
    {"MissingFolder", [](const ArtFolder& art) { art.remove("cg"); },
     "指定されたパスが見つかりません。"},
    {"FileInPlaceOfTheFolder",
     [](const ArtFolder& art) {
         art.remove("cg");
         art.writeBytes("cg", {1});
     },
     "指定されたパスが見つかりません。"},
    {"FolderInPlaceOfTheFile",
     [](const ArtFolder& art) {
         art.remove("cg/h.bmp");
         fs::create_directory(art.root() / "cg/h.bmp");
     },
     "アクセスが拒否されました。"},
    {"LinkToItself",
     [](const ArtFolder& art) {
         art.remove("cg/h.bmp");
         // The target is resolved from the link's own folder, so h.bmp leads back to itself and
         // following it never ends.
         fs::create_symlink("h.bmp", art.root() / "cg/h.bmp");
     },
     "システムはファイル名を解決できません。"},
    {"Socket",
     [](const ArtFolder& art) {
         art.remove("cg/h.bmp");
         socketAt("cg/h.bmp");
     },
     "指定されたデバイスが見つかりません。"},
};

class OpenFailure : public testing::TestWithParam<ReasonCase> {};

TEST_P(OpenFailure, BoxNamesTheFullPathAndTheSystemsReason) {
    Program p;
    GetParam().spoil(p.art);
    p.click();
    EXPECT_EQ(p.lastBoxText(), boxText(p.art.root() / "cg/h.bmp", GetParam().reason));
    EXPECT_EQ(p.state().scene, game::title);
}

INSTANTIATE_TEST_SUITE_P(PlayField, OpenFailure, testing::ValuesIn(reasons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenFailure, DeletedCurrentFolderIsStillNamedInFull) {
    Program p;
    // cg goes with its parent, so the reason expected is the missing path and not the missing
    // file.
    fs::remove_all(p.art.root());
    p.click();
    EXPECT_EQ(p.lastBoxText(),
              boxText(p.art.root() / "cg/h.bmp", "指定されたパスが見つかりません。"));
}

// A current folder longer than the system's path limit, made and removed one step at a
// time, as a path that long cannot be named at once.
class DeepFolder {
  public:
    // 25 steps of 200 letters and a separator make 5025 bytes, above the 4096 checked in the test.
    static constexpr int depth = 25;
    const std::string step = std::string(200, 'd');

    DeepFolder() {
        for (int i = 0; i < depth; ++i) {
            fs::create_directory(step);
            fs::current_path(step);
        }
    }
    // Climbs back by short relative names and uses error codes, as an exception must not leave a
    // destructor.
    ~DeepFolder() {
        std::error_code ignored;
        fs::remove_all("cg", ignored);
        for (int i = 0; i < depth; ++i) {
            fs::current_path("..", ignored);
            fs::remove(step, ignored);
        }
    }

    fs::path relative() const {
        fs::path path;
        for (int i = 0; i < depth; ++i) {
            path /= step;
        }
        return path;
    }
};

TEST(OpenFailure, CurrentFolderLongerThanThePathLimitIsNamedInFull) {
    Program p;
    // Declared after the Program and so destroyed before it, which takes the process back up to
    // the art folder first.
    const DeepFolder deep;
    fs::create_directory("cg");
    p.click();
    const fs::path expected = p.art.root() / deep.relative() / "cg/h.bmp";
    ASSERT_GT(expected.string().size(), 4096u);
    EXPECT_EQ(p.lastBoxText(), boxText(expected, "指定されたファイルが見つかりません。"));
}

TEST(OpenFailure, BytesThatAreNotUtf8AreShownEscaped) {
    Program p;
    // E9 before a space is not valid UTF-8 and is expected as the visible text \xE9, while the
    // last three bytes are a valid あ and stay as they are.
    const fs::path folder = p.art.root() / "caf\xE9 \xE3\x81\x82";
    fs::create_directories(folder / "cg");
    fs::current_path(folder);
    p.click();
    EXPECT_EQ(p.lastBoxText(), "ファイル\"" + p.art.root().string() +
                                   "/caf\\xE9 あ/cg/h.bmp\"は開けません。"
                                   "指定されたファイルが見つかりません。.");
}

}  // namespace
