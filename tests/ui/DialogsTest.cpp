/*
 * Checks the short texts the ui layer derives for the user: an error box's message, the
 * application's title, the text copied from a box and the access keys of captions. Expected
 * strings are written out in full, so a change of one character fails. Only the title needs an
 * application, built over a headless backend that reports a path chosen by the test; the rest call
 * free functions directly.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessBackend.h"
#include "ui/AccessKeys.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace {

TEST(ErrorBox, AddsAFullStopOnlyAfterCharactersAboveIt) {
    // The last character decides, by its code against the full stop's 0x2E: '7' (0x37) gains a
    // stop, '-' (0x2D) does not. The ideographic 。 lies above it too, so it gains one, while an
    // empty message stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"ビットマップイメージが不正です", "ビットマップイメージが不正です."},
        {"見つかりません。", "見つかりません。."},
        {"abc", "abc."},
        {"7", "7."},
        {"ends with a blank ", "ends with a blank "},
        {"shout!", "shout!"},
        {"(aside)", "(aside)"},
        {"dash-", "dash-"},
        {"stop.", "stop."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        const auto box = ui::errorBox("game", message);
        EXPECT_EQ(box.text, shown) << message;
        EXPECT_EQ(box.caption, "game");
        EXPECT_EQ(box.icon, ui::MessageIcon::error);
        EXPECT_EQ(box.button, "OK");
    }
}

class NamedExecutable : public ui::headless::HeadlessBackend {
  public:
    std::filesystem::path path;
    std::filesystem::path executablePath() const override { return path; }
};

TEST(ApplicationTitle, IsTheExecutableNameCutAtItsFirstStopInLowerCase) {
    // The first letter keeps its case and the rest are lowered, beyond ASCII too: GAME.EXE gives
    // Game, pokutara stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/games/pokutara", "pokutara"},
        {"/x/GAME.EXE", "Game"},
        {"/x/POKUTARA.EXE", "Pokutara"},
        {"/x/my.game.exe", "my"},
        {"/x/PoKuTaRa", "Pokutara"},
        {"/x/ÉCOLE DU LANCER.EXE", "École du lancer"},
        {"/x/PÉTANQUE", "Pétanque"},
        {"/x/ΣΦΑΙΡΑ.exe", "Σφαιρα"},
        {"/x/БРОСОК", "Бросок"},
        {"/x/ＰＯＫＵ.exe", "Ｐｏｋｕ"},
        {"/x/ポクタラ.exe", "ポクタラ"},
        {"/x/İSTANBUL", "İstanbul"},
        {"/x/Aİ", "Ai"},
#if !defined(_WIN32)  // a Windows name is UTF-16 and holds no stray byte
        {"/x/AB\xFF"
         "C.exe",
         "Ab\xFF"
         "c"},
#endif
    };
    for (const auto& [path, title] : cases) {
        // The path is set before the application is built over this backend.
        NamedExecutable backend;
        // As UTF-8 on every system; Windows would read a plain string in its code page.
        backend.path = std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(path)));
        ui::Application application(backend);
        EXPECT_EQ(application.Title(), title) << path;
    }
}

TEST(ErrorBox, CtrlCCopiesCaptionTextAndButtonBetweenRules) {
    const ui::MessageBoxDescription box{ui::MessageIcon::information, "情報", "one\n\ntwo", "OK"};
    EXPECT_EQ(ui::clipboardText(box),
              "---------------------------\n情報\n---------------------------\n"
              "one\n\ntwo\n---------------------------\nOK\n---------------------------\n");
}

// The last caption gets Z, so two captions get Y and Z in order.
TEST(AccessKeys, AreLetteredBackFromZOnDoubleByteTexts) {
    EXPECT_EQ(ui::withAccessKeys({"終了", "ヘルプ"}),
              (std::vector<std::string>{"終了(&Y)", "ヘルプ(&Z)"}));
    EXPECT_EQ(ui::withAccessKeys({"バージョン情報"}),
              (std::vector<std::string>{"バージョン情報(&Z)"}));
    // ASCII captions and those already holding a key come back unchanged.
    EXPECT_EQ(ui::withAccessKeys({"Exit", "&Help", "ヘルプ(&H)"}),
              (std::vector<std::string>{"Exit", "&Help", "ヘルプ(&H)"}));
}

}  // namespace
