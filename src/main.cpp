#include "Unit12.h"
#include "ui/qt/QtBackend.h"

int main() {
    ui::qt::QtBackend backend;
    ui::Application Application(backend);
    Application.Initialize();
    Application.CreateForm<TForm12>();
    Application.Run();
    return 0;
}
