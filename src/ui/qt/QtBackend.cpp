/*
 * Shows the game in a Qt Widgets window: mouse, menu, close and timer events go to the connected
 * BackendEvents, and painting shows the frame its compose returns. Text is drawn straight into a
 * frame's pixels. connect has to come before openWindow and before a timer ticks, as both use the
 * pointer it stores; run needs the window that openWindow made.
 */
#include "ui/qt/QtBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>
#include <QWidget>

#include "ui/Errors.h"
#include "ui/qt/StartupMessages.h"

namespace ui::qt {

namespace {

// Where a Japanese face with a real bold weight takes over from a missing first choice.
const QString fallbackFamily = QStringLiteral("Noto Sans CJK JP");

// Text hangs from the top of its box by its em square, where Japanese faces draw their
// glyphs; the square reaches this far below the baseline. Going by the face's own line
// spacing instead would push the kana of a tall fallback face out of a snug box.
constexpr double emBoxBelowBaseline = 0.12;

QRect toQt(Rect r) {
    return {r.left, r.top, r.width, r.height};
}
Rect fromQt(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
Point fromQt(const QPointF& p) {
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

// The image borrows the frame's pixels without a copy, so the frame has to outlive it.
QImage wrap(const Picture& frame) {
    return QImage(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
                  frame.width * 4, QImage::Format_RGB32);
}

class PlayField : public QWidget {
  public:
    PlayField(BackendEvents& events, QSize size) : events_(events) { setFixedSize(size); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const Picture& frame = events_.compose(fromQt(event->rect()));
        QPainter painter(this);
        painter.drawImage(event->rect(), wrap(frame), event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override { press(event, false); }
    // Qt delivers the second press of a double click here instead of as a plain press.
    void mouseDoubleClickEvent(QMouseEvent* event) override { press(event, true); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            events_.released(fromQt(event->position()));
        } else {
            QWidget::mouseReleaseEvent(event);
        }
    }

  private:
    BackendEvents& events_;

    void press(QMouseEvent* event, bool secondOfDoubleClick) {
        if (event->button() == Qt::LeftButton) {
            events_.pressed(fromQt(event->position()), secondOfDoubleClick);
        } else {
            QWidget::mousePressEvent(event);
        }
    }
};

// Closing is the layer's decision: the close box only asks.
class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(BackendEvents& events) : events_(events) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        // An ignored close event leaves the window open; Qt would otherwise hide it.
        event->ignore();
        events_.closeRequested();
    }

  private:
    BackendEvents& events_;
};

class TimerHost : public QObject {
  public:
    BackendEvents* events = nullptr;

  protected:
    void timerEvent(QTimerEvent* event) override { events->timerTicked(event->timerId()); }
};

// Entries without children become commands, the others submenus filled by recursion; the parent
// owns the actions and menus made here.
void addMenu(QWidget& parent, const std::vector<MenuEntry>& entries, BackendEvents& events) {
    for (const auto& entry : entries) {
        const auto caption = QString::fromStdString(entry.caption);
        if (entry.children.empty()) {
            auto* action = new QAction(caption, &parent);
            // The command is copied into the lambda, while events is held by reference and has to
            // outlive the menu.
            QObject::connect(action, &QAction::triggered,
                             [&events, command = entry.command] { events.menuChosen(command); });
            parent.addAction(action);
        } else {
            auto* menu = new QMenu(caption, &parent);
            addMenu(*menu, entry.children, events);
            parent.addAction(menu->menuAction());
        }
    }
}

}  // namespace

// Members are built in this order and destroyed in reverse: the application has to exist before
// the window and outlive it.
struct QtBackend::Native {
    // QApplication keeps references to these for its whole life. The game takes no
    // command line, so Qt sees none either.
    int argc = 1;
    char name[9] = "pokutara";
    char* argv[2] = {name, nullptr};
    StartupMessages startup{name};
    QApplication application{argc, argv};
    BackendEvents* events = nullptr;
    TimerHost timers;
    std::unique_ptr<MainWindow> window;
    // Owned by the window, as its central widget.
    PlayField* field = nullptr;
};

QtBackend::QtBackend() : native_(std::make_unique<Native>()) {
    native_->startup.release();
}

// Defined here because unique_ptr can only delete Native where the type is complete.
QtBackend::~QtBackend() = default;

void QtBackend::connect(BackendEvents& events) {
    native_->events = &events;
    native_->timers.events = &events;
}

void QtBackend::openWindow(const WindowDescription& description) {
    auto& events = *native_->events;
    auto window = std::make_unique<MainWindow>(events);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromStdString(description.caption));
    QPixmap icon;
    if (icon.loadFromData(description.iconPng.data(), static_cast<uint>(description.iconPng.size()),
                          "PNG")) {
        window->setWindowIcon(icon);
    }
    auto* bar = window->menuBar();
    // Keeps the menu bar inside the window on desktops that would move it to a shared one.
    bar->setNativeMenuBar(false);
    addMenu(*bar, description.menuBar, events);
    native_->field =
        new PlayField(events, QSize(description.clientWidth, description.clientHeight));
    window->setCentralWidget(native_->field);
    // Ties the window to its size hint, the field's fixed size plus the menu bar, so the user
    // cannot resize it.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    native_->window = std::move(window);
}

void QtBackend::invalidate(Rect area) {
    // Before openWindow there is nothing to repaint. update only queues a paint event, so compose
    // is not called from here.
    if (native_->field) {
        native_->field->update(toQt(area));
    }
}

int QtBackend::startTimer(int intervalMs) {
    // Qt's default coarse timers may be off by 5%, or 5 ms in 100. An id of 0 means that no timer
    // could be started.
    const int id = native_->timers.startTimer(intervalMs, Qt::PreciseTimer);
    if (id == 0) {
        throw NoTimerLeft();
    }
    return id;
}

void QtBackend::stopTimer(int timer) {
    native_->timers.killTimer(timer);
}

void QtBackend::drawText(Picture& frame, Rect box, Rect clip, const std::string& text,
                         const Font& font) {
    // Built on the writable pixels, so painting lands in the frame itself; over const data QImage
    // would paint into a copy.
    QImage image(reinterpret_cast<uchar*>(frame.pixels.data()), frame.width, frame.height,
                 frame.width * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(toQt(clip));
    QFont face;
    face.setFamilies({QString::fromStdString(font.family), fallbackFamily});
    face.setPixelSize(font.pixelHeight);
    face.setBold(font.bold);
    painter.setFont(face);
    painter.setPen(QColor(QRgb(font.color)));
    const QString line = QString::fromStdString(text);
    const double width = QFontMetricsF(face).horizontalAdvance(line);
    // drawText takes the baseline, not the top: at a pixel height of 50 it lies 44 below the top
    // of the box.
    const double baseline = box.top + font.pixelHeight * (1.0 - emBoxBelowBaseline);
    // A line wider than the box sticks out equally on both sides, as far as the clip allows.
    painter.drawText(QPointF(box.left + (box.width - width) / 2, baseline), line);
}

void QtBackend::showMessageBox(const MessageBox& box) {
    QMessageBox dialog(
        box.icon == MessageIcon::error ? QMessageBox::Critical : QMessageBox::Information,
        QString::fromStdString(box.caption), QString::fromStdString(box.text), QMessageBox::Ok);
    // Left to itself, Qt would show text that looks like HTML as rich text.
    dialog.setTextFormat(Qt::PlainText);
    dialog.button(QMessageBox::Ok)->setText(QString::fromStdString(box.button));
    dialog.setDefaultButton(QMessageBox::Ok);
    dialog.setEscapeButton(QMessageBox::Ok);
    // Blocks in an event loop of its own, so timers tick on and their handlers can run before this
    // returns.
    dialog.exec();
}

void QtBackend::run() {
    native_->window->show();
    QApplication::exec();
}

void QtBackend::quit() {
    QApplication::quit();
    if (native_->window) {
        native_->window->hide();
    }
}

std::filesystem::path QtBackend::executablePath() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

void* QtBackend::nativeWindow() const {
    // Null until openWindow; the window stays owned by native_.
    return native_->window.get();
}

}  // namespace ui::qt
