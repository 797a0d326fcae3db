#include "backends/qt/QtBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "backends/qt/AccessibleField.h"
#include "backends/qt/ScaledFrame.h"
#include "backends/qt/StartupMessages.h"
#include "backends/qt/WarmHeap.h"
#include "seam/DeviceText.h"
#include "seam/Errors.h"

namespace ui::qt {

namespace {

// A Japanese face with a real bold weight: where it takes over from a missing first
// choice, and the menus' face.
const QString fallbackFamily = QStringLiteral(JAPANESE_FACE);

// One character of each script the window's texts are written in: laying it out once
// opens every face they need, fallbacks included.
const QString scriptSample = QStringLiteral("Aアあ亜");

QRect toQt(Rect r) {
    return {r.left, r.top, r.width, r.height};
}
Rect fromQt(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
// Rounded down, so that a point just left of or above the client area stays outside it.
Point fromQt(const QPointF& p) {
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QFont faceOf(const Font& font) {
    QFont face;
    face.setFamilies({QString::fromStdString(font.family), fallbackFamily});
    face.setPixelSize(font.pixelHeight);
    face.setBold(font.bold);
    return face;
}

bool sameFace(const Font& a, const Font& b) {
    return a.family == b.family && a.pixelHeight == b.pixelHeight && a.bold == b.bold;
}

// A line of text shaped once and drawn as often as it is asked for.
struct ShapedLine {
    Font font;
    std::string text;
    QList<QGlyphRun> glyphs;
    double width = 0;
    double ascent = 0;
};

ShapedLine shape(const Font& font, const std::string& text) {
    QTextLayout layout(QString::fromStdString(text), faceOf(font));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return {font, text, layout.glyphRuns(), line.horizontalAdvance(), line.ascent()};
}

// The line last shaped, shaped anew only for another text or face: the layer asks for a
// line's width and then draws it.
const ShapedLine& reshaped(ShapedLine& last, const Font& font, const std::string& text) {
    if (last.text != text || !sameFace(last.font, font)) {
        last = shape(font, text);
    }
    return last;
}

void paintLine(QPainter& painter, const ShapedLine& line, Baseline baseline, Rect clip) {
    painter.setClipRect(toQt(clip));
    painter.setPen(QColor(QRgb(line.font.colour)));
    const QPointF origin(baseline.left, baseline.y - line.ascent);
    for (const QGlyphRun& run : line.glyphs) {
        painter.drawGlyphRun(origin, run);
    }
}

// At a device pixel ratio of 1 the frame is presented as it is, its text in it; at any
// other, the pictures are scaled and the text is drawn over them in device pixels, shaped
// and rasterised at the device's size.
class PlayField : public QWidget {
  public:
    PlayField(BackendEvents& events, QSize size, std::function<void()> firstFrameShown)
        : events_(events), firstFrameShown_(std::move(firstFrameShown)) {
        setFixedSize(size);
        // Every pixel comes from the frame: nothing beneath need be drawn first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const TextLines text = devicePixelRatioF() == 1.0 ? TextLines::inPicture : TextLines::apart;
        const ComposedFrame frame = events_.compose(fromQt(event->rect()), text);
        QPainter painter(this);
        scaled_.draw(painter, frame.picture, event->rect());
        const double scale = devicePixelRatioF();
        painter.scale(1 / scale, 1 / scale);
        for (const PlacedText& scene : frame.textApart) {
            const PlacedText line = onDevice(scene, scale);
            paintLine(painter, reshaped(deviceLine_, line.font, line.text), line.baseline,
                      line.clip);
        }
        if (firstFrameShown_) {
            // Queued, so it runs once this frame is on the screen.
            QTimer::singleShot(0, this, std::exchange(firstFrameShown_, {}));
        }
    }
    // Nothing drawn shows the focus, so gaining or losing it repaints nothing (Qt's own
    // handlers repaint the whole field).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override { press(event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { press(event, true); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            events_.released({scenePixel(*event)});
        } else {
            QWidget::mouseReleaseEvent(event);
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (const auto key = keyOf(*event)) {
            events_.keyPressed(*key, event->isAutoRepeat());
        } else {
            QWidget::keyPressEvent(event);
        }
    }
    // The window's own events are watched once it has a window of the system's.
    void showEvent(QShowEvent* event) override {
        window()->windowHandle()->installEventFilter(this);
        QWidget::showEvent(event);
    }
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            windowPosition_ = static_cast<QMouseEvent*>(event)->position();
        }
        return false;
    }

  private:
    BackendEvents& events_;
    std::function<void()> firstFrameShown_;
    ScaledFrame scaled_;
    ShapedLine deviceLine_;                  // the last line drawn, shaped at the device's size
    std::optional<QPointF> windowPosition_;  // of the window's last press or release

    // A key held with Ctrl, Alt or Meta is a shortcut, not the key itself.
    static std::optional<Key> keyOf(const QKeyEvent& event) {
        if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            return std::nullopt;
        }
        switch (event.key()) {
            case Qt::Key_Space:
                return Key::space;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return Key::enter;
            default:
                return std::nullopt;
        }
    }

    void press(QMouseEvent* event, bool secondOfDoubleClick) {
        if (event->button() == Qt::LeftButton) {
            events_.pressed(
                {scenePixel(*event), static_cast<Moment>(event->timestamp()), secondOfDoubleClick});
        } else {
            QWidget::mousePressEvent(event);
        }
    }

    // Qt gives a widget the position its window was given rounded to a whole pixel of the
    // scene, so on a screen of two device pixels to one, a press on the right half of a
    // scene pixel would land on the next. The window's own event, which this one was made
    // from, still has it to the device pixel.
    Point scenePixel(const QMouseEvent& event) {
        QPointF at = event.position();
        if (const auto unrounded = std::exchange(windowPosition_, std::nullopt)) {
            const QPointF here = mapFrom(window(), *unrounded);
            if (here.toPoint() == at.toPoint()) {
                at = here;
            }
        }
        return fromQt(at);
    }
};

// Closing is the layer's decision: the close box only asks.
class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(BackendEvents& events) : events_(events) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        events_.closeRequested();
    }

  private:
    BackendEvents& events_;
};

// Ctrl+C beeps and copies the box's caption, text and button, which Qt's box does by
// itself only on Windows.
class MessageDialog : public QMessageBox {
  public:
    explicit MessageDialog(const MessageBoxDescription& box)
        : QMessageBox(box.icon == MessageIcon::error ? Critical : Information,
                      QString::fromStdString(box.caption),
                      wrappable(QString::fromStdString(box.text)), Ok),
          copied_(QString::fromStdString(clipboardText(box))) {
        setTextFormat(Qt::PlainText);
        button(Ok)->setText(QString::fromStdString(box.button));
        setDefaultButton(Ok);
        setEscapeButton(Ok);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::beep();
            QGuiApplication::clipboard()->setText(copied_);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

  private:
    QString copied_;

    // Qt wraps a text only where a line may break, so a name without such a place (a folder
    // of 200 letters) would stretch the box past the screen. A run that long gets an
    // invisible break chance after each character.
    static QString wrappable(const QString& text) {
        constexpr qsizetype longestUnbroken = 40;
        const QChar breakChance(0x200B);
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        QString out;
        qsizetype start = 0;
        for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
            const QString run = text.mid(start, end - start);
            if (run.size() <= longestUnbroken) {
                out += run;
            } else {
                QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
                qsizetype from = 0;
                for (qsizetype to = characters.toNextBoundary(); to != -1;
                     to = characters.toNextBoundary()) {
                    out += run.mid(from, to - from) + breakChance;
                    from = to;
                }
            }
            start = end;
        }
        return out;
    }
};

void addMenu(QWidget& parent, const std::vector<MenuEntry>& entries, BackendEvents& events) {
    for (const auto& entry : entries) {
        const auto caption = QString::fromStdString(entry.caption);
        if (entry.children.empty()) {
            auto* action = new QAction(caption, &parent);
            QObject::connect(action, &QAction::triggered,
                             [&events, command = entry.command] { events.menuChosen(command); });
            parent.addAction(action);
        } else {
            auto* menu = new QMenu(caption, &parent);
            menu->setFont(parent.font());
            addMenu(*menu, entry.children, events);
            parent.addAction(menu->menuAction());
        }
    }
}

}  // namespace

struct QtBackend::Native {
    // QApplication keeps references to these for its whole life. The game takes no
    // command line, so Qt sees none either.
    int argc = 1;
    char name[9] = "pokutara";
    char* argv[2] = {name, nullptr};
    StartupMessages startup{name};
    QApplication application{argc, argv};
    BackendEvents* events = nullptr;
    QElapsedTimer clock;
    QTimer wake;
    std::unique_ptr<MainWindow> window;
    PlayField* field = nullptr;
    QAccessible::Id fieldAccessible = 0;
    std::vector<std::uint8_t> iconPng;
    std::vector<std::pair<Font, std::string>> facesToOpen;
    ShapedLine lastLine;

    // What the first frame does not need waits until it is shown: the icon, and what
    // would otherwise fall on the first clicks' handlers, the slowest a player meets: the
    // faces the message line needs (opened by laying its characters out, fallbacks
    // included, at the size they are drawn) and memory for a window-sized picture and the
    // bytes it is read from.
    void firstFrameShown() {
        QPixmap icon;
        if (icon.loadFromData(iconPng.data(), static_cast<uint>(iconPng.size()), "PNG")) {
            window->setWindowIcon(icon);
        }
        for (const auto& [font, characters] : facesToOpen) {
            shape(onDevice(font, field->devicePixelRatioF()),
                  scriptSample.toStdString() + characters);
        }
        events->firstFrameShown();
        const auto frameBytes = static_cast<std::size_t>(field->width()) *
                                static_cast<std::size_t>(field->height()) * sizeof(std::uint32_t);
        warmHeap(2 * frameBytes);
    }
};

QtBackend::QtBackend() : native_(std::make_unique<Native>()) {
    native_->startup.release();
    keepFreedMemory();
    native_->clock.start();
    native_->wake.setSingleShot(true);
    native_->wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&native_->wake, &QTimer::timeout,
                     [native = native_.get()] { native->events->timersDue(); });
}

QtBackend::~QtBackend() = default;

void QtBackend::connect(BackendEvents& events) {
    native_->events = &events;
}

void QtBackend::openWindow(const WindowDescription& description) {
    auto& events = *native_->events;
    auto window = std::make_unique<MainWindow>(events);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromStdString(description.caption));
    native_->iconPng.assign(description.iconPng.begin(), description.iconPng.end());
    auto* bar = window->menuBar();
    bar->setNativeMenuBar(false);
    // The captions' kana and access letters in one face, so that the first frame opens
    // that one face rather than the system's Latin one and a fallback for the kana.
    bar->setFont(QFont(fallbackFamily));
    addMenu(*bar, description.menuBar, events);
    native_->field = new PlayField(events, QSize(description.clientWidth, description.clientHeight),
                                   [native = native_.get()] { native->firstFrameShown(); });
    window->setCentralWidget(native_->field);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    native_->field->setAccessibleName(QString::fromStdString(description.fieldName));
    // Held by Qt's own registry from here on, and gone with the field.
    native_->fieldAccessible =
        QAccessible::registerAccessibleInterface(new AccessibleField(native_->field));
    native_->field->setFocus();
    native_->window = std::move(window);
}

void QtBackend::openFacesFor(const Font& font, std::string characters) {
    native_->facesToOpen.emplace_back(font, std::move(characters));
}

void QtBackend::invalidate(Rect area) {
    if (native_->field) {
        native_->field->update(toQt(area));
    }
}

Moment QtBackend::now() const {
    return static_cast<Moment>(native_->clock.nsecsElapsed()) / 1e6;
}

// Rounded up to the whole millisecond Qt counts in, so that the wake-up is never early.
void QtBackend::wakeAt(std::optional<Moment> due) {
    auto& wake = native_->wake;
    if (!due) {
        wake.stop();
        return;
    }
    wake.start(static_cast<int>(std::max(0.0, std::ceil(*due - now()))));
    if (!wake.isActive()) {
        throw NoTimerLeft();
    }
}

double QtBackend::textWidth(const std::string& text, const Font& font) {
    return reshaped(native_->lastLine, font, text).width;
}

void QtBackend::drawText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                         const Font& font) {
    QImage image(reinterpret_cast<uchar*>(frame.pixels.data()), frame.width, frame.height,
                 frame.width * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    paintLine(painter, reshaped(native_->lastLine, font, text), baseline, clip);
}

void QtBackend::showMessageBox(const MessageBoxDescription& box) {
    MessageDialog dialog(box);
    dialog.exec();
}

void QtBackend::announce(const std::string& text) {
    if (auto* field = static_cast<AccessibleField*>(
            QAccessible::accessibleInterface(native_->fieldAccessible))) {
        field->announce(QString::fromStdString(text));
    }
}

void QtBackend::run() {
    native_->window->show();
    QApplication::exec();
}

// Qt's own quit first asks every window to close, and ours refuses (closing is the
// layer's decision), so the loop is ended directly.
void QtBackend::quit() {
    QCoreApplication::exit(0);
    if (native_->window) {
        native_->window->hide();
    }
}

// The name the program was started under, a link's own name rather than its target's.
std::filesystem::path QtBackend::executablePath() const {
    return program_invocation_name;
}

void* QtBackend::nativeWindow() const {
    return native_->window.get();
}

}  // namespace ui::qt
