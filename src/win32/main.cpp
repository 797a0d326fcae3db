/*
 * Runs the form on Win32; the backend, declared first, is destroyed last.
 */
#include "Unit12.h"
#include "backends/win32/Win32Backend.h"

int main() {
    ui::win32::Win32Backend backend;
    ui::Application Application(backend);
    Application.Initialize();
    Application.CreateForm<TForm12>();
    Application.Run();
    return 0;
}
