// The reference for the click-to-frame latency (bench/ClickLatency.cpp): a plain Qt main
// window with the game's caption and menu bar whose 640×480 widget grows a 4×16 strip by
// one step per click, repainting only that step, the way Qt's examples repaint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>

namespace {

class StripField : public QWidget {
  public:
    StripField() { setFixedSize(640, 480); }

  protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        ++clicks_;
        update(4 * (clicks_ - 1), 8, 4, 16);
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(120, 180, 230));
        painter.fillRect(QRect(0, 8, 4 * clicks_, 16).intersected(event->rect()), Qt::white);
    }

  private:
    int clicks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ポクタラ"));
    window.menuBar()->addAction(QStringLiteral("終了(&Y)"));
    window.menuBar()
        ->addMenu(QStringLiteral("ヘルプ(&Z)"))
        ->addAction(QStringLiteral("バージョン情報(&Z)"));
    window.setCentralWidget(new StripField);
    window.show();
    return QApplication::exec();
}
