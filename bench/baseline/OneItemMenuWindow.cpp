// Start-up baseline: a Qt main window with a one-item menu bar over a 640×480 client area,
// no caption: the bare window the game's start-up is also held against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("終了"));
    auto* field = new QWidget;
    field->setFixedSize(640, 480);
    window.setCentralWidget(field);
    window.show();
    return QApplication::exec();
}
