// The reference for bench/PlaySession.cpp: a plain Qt widget under a menu bar that draws
// what the game draws, the way Qt's own examples do (update() of the rectangles that
// change, painting from images in paintEvent), driven through the same attempt: a click
// that shows the play field, one that shows the message line, a hundred counted clicks
// that each widen the bar by 4 pixels, the countdown's ten seconds, a flight of 3-pixel
// steps every 20 ms up, left and down, and the result. Prints the same figures. Run from
// the folder holding cg/, the window's left edge at LEFT on the screen (0 if not given):
// reference_session [LEFT]
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Driving.h"
#include "Rows.h"

namespace {

constexpr int countedClicks = 100;
constexpr int countdownMillis = 10'000;  // the game's ten ticks of a second
constexpr int idleMillis = 2000;
constexpr int settleMillis = 500;
const QPoint onTheField(100, 300);
const QRect messageLine(112, 416, 408, 17);

// Loads a picture and makes its background transparent: the bottom-left pixel gives the key
// colour, and each pixel equal to it becomes 0, fully transparent. The replacement is done in
// ARGB32, where a pixel compares as one plain 32-bit value; the premultiplied format returned is
// the one QPainter blends fastest.
QImage sprite(const QString& path) {
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(row, row + image.width(), key, QRgb(0));
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class ReferenceField : public QWidget {
  public:
    // Counted clicks: the bar is 4 pixels wide for each, and throwIt() derives the flight from
    // them.
    int clicks = 0;
    bool landed = false;
    int paints = 0;
    int ticks = 0;
    // The longest run of handler time together with the paint that followed it; play() zeroes both
    // once the title is idle, so start-up is left out.
    double slowestHandler = 0;  // ms, on the wall clock and in CPU time
    double slowestHandlerCpu = 0;
    std::vector<double> textDraws;

    ReferenceField() {
        setFixedSize(640, 480);
        background_ = QImage(640, 480, QImage::Format_RGB32);
        background_.fill(QColor(120, 180, 230));
        font_.setFamilies({QStringLiteral("Tahoma"), QStringLiteral(JAPANESE_FACE)});
        font_.setPixelSize(16);
        font_.setBold(true);
        flight_.setTimerType(Qt::PreciseTimer);
        flight_.setInterval(20);
        connect(&flight_, &QTimer::timeout, this, [this] { timed([this] { step(); }); });
    }

    // Starts the flight from the clicks counted so far. With 100 clicks rise_ is 200 and distance_
    // 400: 67 steps up (201 pixels), 134 left (402) and 67 down, 268 ticks or about 5.4 s.
    void throwIt() {
        timed([this] {
            thrower_ = sprite(QStringLiteral("cg/a2.bmp"));
            setCaption(QStringLiteral("クラエー"));
            update(throwerBox_);
            rise_ = 2 * clicks;
            distance_ = 4 * clicks;
            flight_.start();
        });
    }

  protected:
    // Nothing to do on a press, but timed as the game's press is, so that both sides pay
    // the same for being measured (a CPU clock read is not free).
    void mousePressEvent(QMouseEvent*) override {
        timed([] {});
    }
    // The state picks the click's meaning: the first loads the field, the second finds the message
    // line empty and fills it, and later ones count.
    void mouseReleaseEvent(QMouseEvent*) override {
        timed([this] {
            if (!started_) {
                start();
            } else if (caption_.isEmpty()) {
                setCaption(QStringLiteral("レンタ゛セヨ！"));
            } else {
                ++clicks;
                // Just the strip this click adds is repainted: click 1 covers x 0 to 3, click 100
                // covers x 396 to 399.
                update(4 * clicks - 4, 8, 4, 16);
            }
        });
    }

    // Redraws from back to front, with the ball over the thrower and the bar and text on top. Its
    // time is added to that of the handlers waiting in pending_, so a figure covers a change from
    // the handler to the finished painting.
    void paintEvent(QPaintEvent* event) override {
        const double start = bench::wallMillis();
        const double cpuStart = bench::threadCpuMillis();
        const QRect dirty = event->rect();
        QPainter painter(this);
        // Source and target are the same rectangle, since the background is as large as the
        // widget; this also wipes the ball's old place.
        painter.drawImage(dirty, background_, dirty);
        if (started_) {
            painter.drawImage(throwerBox_.topLeft(), thrower_);
            painter.drawImage(ball_, ballImage_);
        }
        painter.fillRect(0, 8, 4 * clicks, 16, Qt::white);
        // Text is costly to draw, so it is skipped, and not timed, when the dirty area misses its
        // line.
        if (!caption_.isEmpty() && dirty.intersects(messageLine)) {
            const double textStart = bench::wallMillis();
            painter.setFont(font_);
            painter.setPen(Qt::white);
            painter.drawText(messageLine, Qt::AlignHCenter | Qt::AlignTop, caption_);
            textDraws.push_back(bench::wallMillis() - textStart);
        }
        ++paints;
        slowestHandler = std::max(slowestHandler, pending_ + bench::wallMillis() - start);
        slowestHandlerCpu =
            std::max(slowestHandlerCpu, pendingCpu_ + bench::threadCpuMillis() - cpuStart);
        // Cleared so that the next handler starts a new sum; handlers that run before one shared
        // paint add up.
        pending_ = 0;
        pendingCpu_ = 0;
    }

  private:
    QImage background_;
    QImage thrower_;
    QImage ballImage_;
    QFont font_;
    QString caption_;
    QTimer flight_;
    QRect throwerBox_{536, 272, 64, 96};
    QPoint ball_{474, 272};
    bool started_ = false;
    int rise_ = 0;
    int distance_ = 0;
    double pending_ = 0;
    double pendingCpu_ = 0;

    // Runs a handler and adds its time to the pending sums. The maximum is also taken here, so a
    // handler that leads to no paint still counts.
    template <class F>
    void timed(F&& handler) {
        const double start = bench::wallMillis();
        const double cpuStart = bench::threadCpuMillis();
        handler();
        pending_ += bench::wallMillis() - start;
        pendingCpu_ += bench::threadCpuMillis() - cpuStart;
        slowestHandler = std::max(slowestHandler, pending_);
        slowestHandlerCpu = std::max(slowestHandlerCpu, pendingCpu_);
    }

    void start() {
        // Converted once here, so that each paint can copy pixels without changing their format.
        background_ = QImage(QStringLiteral("cg/h.bmp")).convertToFormat(QImage::Format_RGB32);
        thrower_ = sprite(QStringLiteral("cg/a1.bmp"));
        ballImage_ = sprite(QStringLiteral("cg/b.bmp"));
        started_ = true;
        update();
    }

    void setCaption(const QString& caption) {
        caption_ = caption;
        update(messageLine);
    }

    // One tick of the flight: up while rise_ lasts, then left while distance_ lasts, then down to
    // the starting height. Both counters may end below zero, as 200 does at -1 after 67 steps,
    // hence the tests for above zero.
    void step() {
        ++ticks;
        // Taken before the move: the old and new places are repainted together, or the ball would
        // leave a trail.
        const QRect before(ball_, ballImage_.size());
        if (rise_ > 0) {
            ball_.ry() -= 3;
            rise_ -= 3;
        } else if (distance_ > 0) {
            ball_.rx() -= 3;
            distance_ -= 3;
        } else {
            ball_.ry() += 3;
            // From y 71, after a rise of 201, 67 steps of 3 bring the ball back to exactly 272.
            if (ball_.y() >= 272) {
                flight_.stop();
                thrower_ = sprite(QStringLiteral("cg/a3.bmp"));
                update(throwerBox_);
                setCaption(QStringLiteral("タダイマノキロク　400　メートル"));
                landed = true;
            }
        }
        update(before.united(QRect(ball_, ballImage_.size())));
    }
};

void play(ReferenceField& field) {
    bench::waitUntil([&] { return field.paints > 0; });
    bench::idleWakeupsPerSecond(settleMillis);  // what follows the first frame
    const double idleAtTitle = bench::idleWakeupsPerSecond(idleMillis);
    field.slowestHandler = 0;
    field.slowestHandlerCpu = 0;

    bench::click(field, onTheField);
    bench::click(field, onTheField);
    const double countdownStart = bench::wallMillis();
    const double clicksStart = bench::processCpuMillis();
    for (int i = 0; i < countedClicks; ++i) {
        bench::click(field, onTheField);
    }
    const double cpuPerClick = (bench::processCpuMillis() - clicksStart) / countedClicks;

    // The throw comes when the game's would, so that a session run beside the game's flies
    // while the game's does.
    bool counted = false;
    QTimer::singleShot(
        std::max(0, static_cast<int>(countdownStart + countdownMillis - bench::wallMillis())),
        Qt::PreciseTimer, [&] { counted = true; });
    bench::waitUntil([&] { return counted; });
    const double flightStart = bench::processCpuMillis();
    field.throwIt();
    bench::waitUntil([&] { return field.landed; });
    const double cpuPerTick = (bench::processCpuMillis() - flightStart) / field.ticks;
    const double idleAtResult = bench::idleWakeupsPerSecond(idleMillis);

    const auto& draws = field.textDraws;
    if (!draws.empty()) {
        bench::printMeasure("first message-line text draw", draws.front(), "ms");
        std::vector<double> later(draws.begin() + 1, draws.end());
        std::sort(later.begin(), later.end());
        if (!later.empty()) {
            bench::printMeasure("later text draws (median)", later[later.size() / 2], "ms");
        }
    }
    bench::printMeasure("slowest handler with its composition, from the first click (CPU)",
                        field.slowestHandlerCpu, "ms CPU");
    bench::printMeasure("slowest handler with its composition, from the first click (wall)",
                        field.slowestHandler, "ms");
    bench::printMeasure("CPU per counted click", cpuPerClick, "ms CPU");
    bench::printMeasure("CPU per flight tick", cpuPerTick, "ms CPU");
    bench::printMeasure("wake-ups while idle at the title", idleAtTitle, "per s");
    bench::printMeasure("wake-ups while idle at the result", idleAtResult, "per s");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("終了"));
    auto* field = new ReferenceField;
    window.setCentralWidget(field);
    // Beside the other session's window, which bench/run plays at the same time, and clear
    // of the pointer at the screen's centre: over the other, this window's closing would
    // show it again (an expose and an enter event) while it counts its wake-ups at the
    // result.
    window.move(argc > 1 ? std::atoi(argv[1]) : 0, 0);
    window.show();
    QTimer::singleShot(0, [&] {
        play(*field);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
