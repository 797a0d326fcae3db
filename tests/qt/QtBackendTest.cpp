#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include "AboutText.h"
#include "ScratchFolder.h"
#include "Unit12.h"
#include "ui/qt/QtBackend.h"

namespace {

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

    static void SetUpTestSuite() {
        backend = new ui::qt::QtBackend;
        application = new ui::Application(*backend);
        application->Initialize();
        form = &application->CreateForm<TForm12>();
    }
    static void TearDownTestSuite() {
        delete application;
        delete backend;
    }

    static QMainWindow& window() { return *static_cast<QMainWindow*>(backend->nativeWindow()); }

    static QAction* menuAction(QWidget& menu, const QString& text) {
        for (auto* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    // Closes the next modal box as soon as it shows, noting what it said.
    static BoxSeen answerNextBox(const std::function<void()>& open) {
        BoxSeen seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(),
                    box->buttons().empty() ? QString() : box->buttons().front()->text()};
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
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    const auto flags = window().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The icon follows the first frame, off the start-up's critical path.
    for (int i = 0; i < 100 && window().windowIcon().isNull(); ++i) {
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
    const auto seen = answerNextBox([&] { about->trigger(); });
    EXPECT_EQ(seen.caption, QStringLiteral("情報"));
    EXPECT_EQ(seen.text, QString::fromStdString(aboutText("ポクタラ")));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.button, QStringLiteral("OK"));
}

TEST_F(QtProgram, ClickWithoutAnArtFolderShowsTheErrorBox) {
    const ScratchFolder scratch;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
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
    EXPECT_EQ(seen.text, QString::fromStdString("ファイル\"" + (empty / "cg/h.bmp").string() +
                                                "\"は開けません。指定されたパスが見つかりません。."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(form->integers().scene, game::title);
}

}  // namespace
