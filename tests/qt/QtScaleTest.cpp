// The scale contract on the Qt backend under a virtual X display, at the scale factor the
// suite runs with (QT_SCALE_FACTOR, see CMakeLists). What the screen shows is read back
// from the X server; presses are given to Qt where the platform gives them, at a device
// pixel's position in the window's own pixels, as Qt turns the system's pixels into them.
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <memory>

#include "ScaleContract.h"
#include "backends/qt/QtBackend.h"

namespace {

class QtScaleDriver : public contract::ScaleDriver {
  public:
    QtScaleDriver() {
        application_.Initialize();
        form_ = &application_.CreateForm<contract::ScaleForm>();
        window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        QCoreApplication::processEvents();
    }

    const contract::ScaleForm& form() const { return *form_; }

    ui::Backend& backend() override { return backend_; }
    double scale() override { return field().devicePixelRatioF(); }

    ui::Picture shown() override {
        QCoreApplication::processEvents();
        const QPoint at = field().mapTo(&window(), QPoint(0, 0));
        const QImage grabbed =
            window()
                .screen()
                ->grabWindow(window().winId(), at.x(), at.y(), field().width(), field().height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        ui::Picture picture{grabbed.width(), grabbed.height(),
                            ui::PixelBuffer(static_cast<std::size_t>(grabbed.width()) *
                                            static_cast<std::size_t>(grabbed.height()))};
        for (int y = 0; y < grabbed.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(grabbed.constScanLine(y));
            for (int x = 0; x < grabbed.width(); ++x) {
                picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = row[x] & 0xFFFFFF;
            }
        }
        return picture;
    }

    void settle() override { QCoreApplication::processEvents(); }

    void click(ui::Point devicePixel) override {
        const QPointF local = QPointF(field().mapTo(&window(), QPoint(0, 0))) +
                              QPointF(devicePixel.x / scale(), devicePixel.y / scale());
        // A second apart, so that no press is the second of a double-click.
        time_ += 1000;
        for (const auto& [held, type] :
             {std::pair{Qt::MouseButtons(Qt::LeftButton), QEvent::MouseButtonPress},
              std::pair{Qt::MouseButtons(Qt::NoButton), QEvent::MouseButtonRelease}}) {
            qt_handleMouseEvent(window().windowHandle(), local, window().mapToGlobal(local), held,
                                Qt::LeftButton, type, Qt::NoModifier, time_);
            QCoreApplication::processEvents();
        }
    }

  private:
    ui::qt::QtBackend backend_;
    ui::Application application_{backend_};
    contract::ScaleForm* form_ = nullptr;
    int time_ = 1'000'000;

    QMainWindow& window() { return *static_cast<QMainWindow*>(backend_.nativeWindow()); }
    QWidget& field() { return *window().centralWidget(); }
};

// One driver for every test, as a process has one QApplication.
std::unique_ptr<QtScaleDriver> shared;

class SharedDriver : public testing::Environment {
  public:
    void SetUp() override { shared = std::make_unique<QtScaleDriver>(); }
    void TearDown() override { shared.reset(); }
};

testing::Environment* const sharedDriver = testing::AddGlobalTestEnvironment(new SharedDriver);

TEST(QtScale, TheSystemGivesTheScaleAskedFor) {
    EXPECT_EQ(shared->scale(), contract::scaleAskedFor());
}

TEST(QtScale, PicturesAreEven) {
    contract::picturesAreEven(*shared);
}

TEST(QtScale, LineIsTheFacesOwnAtTheDevicesSize) {
    contract::lineIsTheFacesOwnAtTheDevicesSize(*shared);
}

TEST(QtScale, PressesLandOnTheScenePixelUnderThem) {
    contract::pressesLandOnTheScenePixelUnderThem(*shared, shared->form());
}

}  // namespace
