// Start-up baseline: an empty 640×480 Qt widget.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(640, 480);
    window.show();
    return QApplication::exec();
}
