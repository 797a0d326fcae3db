// Start-up baseline: a Qt main window over a 640×480 client area, with the game's caption
// and the game's menu bar (the same captions with the access keys the game shows, and
// the help menu's one item), so that the window system and text work match the game's.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ポクタラ"));
    window.menuBar()->addAction(QStringLiteral("終了(&Y)"));
    window.menuBar()
        ->addMenu(QStringLiteral("ヘルプ(&Z)"))
        ->addAction(QStringLiteral("バージョン情報(&Z)"));
    auto* field = new QWidget;
    field->setFixedSize(640, 480);
    window.setCentralWidget(field);
    window.show();
    return QApplication::exec();
}
