// The backend contract on the Qt backend under a virtual X display: the timer and text
// cases, the press table with input given to Qt where the platform gives it, with the table's
// times, so that Qt tells double-clicks from the desktop's settings, and the key table given
// there too, at its times. One backend serves every test, as a process has one QApplication.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>

#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <thread>

#include "KeyContract.h"
#include "PressContract.h"
#include "TextContract.h"
#include "TimerContract.h"
#include "backends/qt/QtBackend.h"

namespace {

using namespace std::chrono_literals;

// Made before the first test and gone before the program's own statics are.
ui::qt::QtBackend* shared = nullptr;

class SharedBackend : public testing::Environment {
  public:
    void SetUp() override { shared = new ui::qt::QtBackend; }
    void TearDown() override { delete shared; }
};

testing::Environment* const sharedBackend = testing::AddGlobalTestEnvironment(new SharedBackend);

ui::qt::QtBackend& backend() {
    return *shared;
}

bool runUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

class QtTimerDriver : public contract::TimerDriver {
  public:
    ui::Backend& backend() override { return ::backend(); }
    bool runUntil(const std::function<bool()>& done) override { return ::runUntil(done); }
    void busyFor(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void showBox() override {
        ::backend().showMessageBox({ui::MessageIcon::information, "box", "open", "OK"});
    }
    void closeBox() override { QApplication::activeModalWidget()->close(); }
};

class QtTimerContract : public testing::Test {
  protected:
    QtTimerDriver driver;
};

TIMER_CONTRACT_TESTS(QtTimerContract)

TEST(QtTextContract, TextStandsAtItsBox) {
    contract::textStandsAtItsBox(backend());
}

class QtPressDriver : public contract::PressDriver {
  public:
    explicit QtPressDriver(QMainWindow& window) : window_(window) {}

    void press(ui::Point at, int ms) override {
        send(at, ms, Qt::LeftButton, QEvent::MouseButtonPress);
    }
    void release(ui::Point at, int ms) override {
        send(at, ms, Qt::NoButton, QEvent::MouseButtonRelease);
    }
    void settle() override { QCoreApplication::processEvents(); }

  private:
    QMainWindow& window_;
    // Later than any input the window has had.
    static constexpr int start = 1'000'000;

    void send(ui::Point at, int ms, Qt::MouseButtons held, QEvent::Type type) {
        const QPointF local = window_.centralWidget()->mapTo(&window_, QPointF(at.x, at.y));
        qt_handleMouseEvent(window_.windowHandle(), local, window_.mapToGlobal(local), held,
                            Qt::LeftButton, type, Qt::NoModifier, start + ms);
        QCoreApplication::processEvents();
    }
};

TEST(QtPressContract, EveryCaseOfTheTable) {
    ui::Application application(backend());
    application.Initialize();
    const auto& form = application.CreateForm<contract::PressForm>();
    auto& window = *static_cast<QMainWindow*>(backend().nativeWindow());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtPressDriver driver(window);
    contract::runPressCases(driver, form);
}

// Keys reach the window as the platform hands them over, repetitions flagged as the
// platform flags them; the layer times them as they arrive, so each waits for its time.
class QtKeyDriver : public contract::KeyDriver {
  public:
    explicit QtKeyDriver(QMainWindow& window)
        : window_(window), start_(std::chrono::steady_clock::now()) {}

    void press(contract::Stroke stroke, int ms) override {
        runUntil([&] {
            return std::chrono::steady_clock::now() >= start_ + std::chrono::milliseconds(ms);
        });
        switch (stroke) {
            case contract::Stroke::space:
                return send(Qt::Key_Space, " ", false);
            case contract::Stroke::enter:
                return send(Qt::Key_Return, "\r", false);
            case contract::Stroke::heldSpace:
                return send(Qt::Key_Space, " ", true);
            case contract::Stroke::otherKey:
                return send(Qt::Key_A, "a", false);
        }
    }
    void settle() override { QCoreApplication::processEvents(); }

  private:
    QMainWindow& window_;
    std::chrono::steady_clock::time_point start_;

    void send(Qt::Key key, const QString& text, bool repeat) {
        qt_handleKeyEvent(window_.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, text,
                          repeat);
        if (!repeat) {
            qt_handleKeyEvent(window_.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier,
                              text);
        }
        QCoreApplication::processEvents();
    }
};

TEST(QtKeyContract, EveryCaseOfTheTable) {
    ui::Application application(backend());
    application.Initialize();
    const auto& form = application.CreateForm<contract::KeyForm>();
    auto& window = *static_cast<QMainWindow*>(backend().nativeWindow());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtKeyDriver driver(window);
    contract::runKeyCases(driver, form);
}

}  // namespace
