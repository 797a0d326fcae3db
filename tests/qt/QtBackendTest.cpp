/*
 * Drives the real program through its Qt backend with synthetic events and reads the results from
 * Qt's own widgets, the clipboard and the form. The tests of a suite share one backend,
 * application and form, so state carries over from test to test; the clicks on the field are made
 * in folders without art, which keeps the scene at title. A modal box blocks the call that opens
 * it, so a timer has to be started beforehand to read and close it from inside the box's event
 * loop. Tests that change the working directory put it back before they end.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "AboutText.h"
#include "ProgramOver.h"
#include "ScratchFolder.h"
#include "Unit12.h"
#include "backends/qt/QtBackend.h"

namespace {

// Holds copies, because the box may be gone by the time the test compares them.
struct BoxSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString button;
};

// The real program on the offscreen platform; one QApplication serves every test.
class QtProgram : public testing::Test {
  protected:
    static inline ui::qt::QtBackend* backend = nullptr;
    static inline ui::Application* application = nullptr;
    static inline TForm12* form = nullptr;

    // GoogleTest runs this once per suite, so PlayFieldClicks, a suite of its own, starts with a
    // fresh program rather than the one QtProgram used.
    static void SetUpTestSuite() {
        backend = new ui::qt::QtBackend;
        application = new ui::Application(*backend);
        form = &startForm(*application);
    }
    static void TearDownTestSuite() {
        // The application was built on the backend, so it goes first.
        delete application;
        delete backend;
    }

    // The cast is unchecked and relies on the backend's native window being a QMainWindow.
    static QMainWindow& window() { return *static_cast<QMainWindow*>(backend->nativeWindow()); }

    // Matches the whole label, access key marker included, among the menu's direct entries; null
    // if there is none.
    static QAction* menuAction(QWidget& menu, const QString& text) {
        for (auto* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    // Closes the next modal box as soon as it shows, noting what it said; `inside` acts on
    // the open box first.
    static BoxSeen answerNextBox(const std::function<void()>& open,
                                 const std::function<void(QMessageBox&)>& inside = {}) {
        // The timer's callback fills this by reference, which is sound only while `open` blocks
        // until the box has closed.
        BoxSeen seen;
        // Queued before the box exists; it fires once the box's own event loop runs.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed assertion leaves only this callback, so `seen` keeps its defaults and the
            // caller's comparisons run on them.
            ASSERT_NE(box, nullptr);
            if (inside) {
                inside(*box);
            }
            // Without the invisible chances to break a long line.
            seen = {box->windowTitle(), box->text().remove(QChar(0x200B)), box->icon(),
                    box->buttons().empty() ? QString() : box->buttons().front()->text()};
            // Ends the box's event loop, which lets `open` return.
            box->accept();
        });
        open();
        return seen;
    }
};

TEST_F(QtProgram, WindowHasAFixedClientAreaBelowTheMenuBar) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral("ポクタラ"));
    EXPECT_EQ(window().centralWidget()->size(), QSize(640, 480));
    window().show();
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    const auto flags = window().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The icon follows the first frame, off the start-up's critical path.
    for (int i = 0; i < 100 && window().windowIcon().isNull(); ++i) {
        // A round handles events for at most about 10 ms, so 100 rounds wait about a second before
        // the check below fails.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(window().windowIcon().isNull());
}

TEST_F(QtProgram, MenusCarryTheAccessKeysOfADoubleByteSystem) {
    auto& bar = *window().menuBar();
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("終了(&Y)"));
    EXPECT_EQ(bar.actions()[1]->text(), QStringLiteral("ヘルプ(&Z)"));
    auto* help = bar.actions()[1]->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_NE(menuAction(*help, QStringLiteral("バージョン情報(&Z)")), nullptr);
}

TEST_F(QtProgram, AboutBoxIsAnInformationBoxWithOneOk) {
    auto* help = window().menuBar()->actions()[1]->menu();
    auto* about = menuAction(*help, QStringLiteral("バージョン情報(&Z)"));
    ASSERT_NE(about, nullptr);
    // trigger() returns only after the timer's callback has closed the box, so `seen` is complete
    // here.
    const auto seen = answerNextBox([&] { about->trigger(); });
    EXPECT_EQ(seen.caption, QStringLiteral("情報"));
    EXPECT_EQ(seen.text, QString::fromStdString(aboutText("ポクタラ")));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.button, QStringLiteral("OK"));
}

TEST_F(QtProgram, CtrlCInTheAboutBoxCopiesCaptionTextAndButton) {
    // Without this, text left by an earlier copy could pass for the result.
    QGuiApplication::clipboard()->clear();
    auto* help = window().menuBar()->actions()[1]->menu();
    answerNextBox([&] { menuAction(*help, QStringLiteral("バージョン情報(&Z)"))->trigger(); },
                  [](QMessageBox& box) {
                      QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
                      // Goes to the focused widget, as a real key press would, and to the box
                      // itself if nothing in it has the focus.
                      QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &copy);
                  });
    // The expected layout is caption, text and button, with this rule before, between and after
    // them.
    const std::string rule = "---------------------------\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromStdString(rule + "情報\n" + rule + aboutText("ポクタラ") + "\n" + rule +
                                     "OK\n" + rule));
}

// The name the program was started under; run through a link, the link's (see CMakeLists).
TEST_F(QtProgram, TitleIsTheNameTheProgramWasStartedUnder) {
    const char* expected = std::getenv("EXPECTED_TITLE");
    EXPECT_EQ(application->Title(), expected ? expected : "qt_backend_tests");
}

// Presses and releases on the play field in a folder without art: a click shows a box.
class PlayFieldClicks : public QtProgram {
  protected:
    // In a folder without art an accepted click fails to load its picture and opens one error box,
    // so the boxes closed are the clicks that counted. A press and release that make no click open
    // no box and give 0.
    int clicksBetween(QPointF press, QPointF release) {
        const ScratchFolder scratch;
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(scratch.path());
        int boxes = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = QApplication::activeModalWidget()) {
                ++boxes;
                box->close();
            }
        });
        // Fires whenever an event loop runs, which here is the loop of an open box; the release
        // therefore returns once its box is closed.
        closer.start(0);
        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, release, Qt::NoButton);
        closer.stop();
        // Leaves the scratch folder before `scratch` goes out of scope.
        std::filesystem::current_path(previous);
        return boxes;
    }

  private:
    // `buttons` is the state after the event: the left button on a press, none on a release,
    // though the left button caused both. sendEvent delivers at once, so the event can live on the
    // stack.
    static void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        auto* field = window().centralWidget();
        QMouseEvent event(type, at, field->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }
};

// Rounding down turns -0.5 into -1, outside the field, where cutting off the fraction would give 0
// and count the click. The release at 0.5 becomes 0, the first pixel inside, and counts.
TEST_F(PlayFieldClicks, PositionsRoundDownSoHalfAPixelOutsideStaysOutside) {
    EXPECT_EQ(clicksBetween({100, 100}, {-0.5, 100}), 0);
    EXPECT_EQ(clicksBetween({100, 100}, {100, -0.5}), 0);
    EXPECT_EQ(clicksBetween({100, 100}, {0.5, 0.5}), 1);
    EXPECT_EQ(form->integers().scene, game::title);
}

TEST_F(QtProgram, LongPathInTheErrorBoxWrapsWithinTheScreen) {
    const ScratchFolder scratch;
    const auto previous = std::filesystem::current_path();
    // A single name of 200 letters has no natural place to break, so it wraps only if the box
    // offers breaks within the word.
    const auto folder = scratch.path() / std::string(200, 'a');
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    auto* field = window().centralWidget();
    const QPointF at(100, 100);
    // Measured while the box is open and compared after it has closed.
    int boxWidth = 0;
    int screenWidth = 0;
    int textWidth = 0;
    int textNeeds = 0;
    answerNextBox(
        [&] {
            QMouseEvent press(QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, field->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
        },
        [&](QMessageBox& box) {
            boxWidth = box.width();
            screenWidth = box.screen()->availableGeometry().width();
            // Qt's own name for the box's text.
            const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            textWidth = label->width();
            textNeeds = label->sizeHint().width();
        });
    std::filesystem::current_path(previous);
    // Both checks are needed: a box could stay within the screen by cutting its text, or show all
    // of it by growing too wide.
    EXPECT_LT(boxWidth, screenWidth);
    EXPECT_LE(textNeeds, textWidth) << "the text is cut off";
}

TEST_F(QtProgram, ClickWithoutAnArtFolderShowsTheErrorBox) {
    const ScratchFolder scratch;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    // Read back from the system, since the current path may be spelt differently from
    // scratch.path(), for instance where a link leads to it.
    const auto empty = std::filesystem::current_path();

    auto* field = window().centralWidget();
    const QPointF at(100, 100);
    const auto seen = answerNextBox([&] {
        QMouseEvent press(QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, field->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    });
    std::filesystem::current_path(previous);

    EXPECT_EQ(seen.caption, QStringLiteral("qt_backend_tests"));
    // The cg folder itself is missing, so the reason names the path and not the file.
    EXPECT_EQ(seen.text,
              QString::fromStdString("ファイル\"" + (empty / "cg/h.bmp").string() +
                                     "\"は開けません。指定されたパスが見つかりません。."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(form->integers().scene, game::title);
}

}  // namespace
