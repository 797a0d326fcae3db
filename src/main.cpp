#include "Unit12.h"

#if defined(__EMSCRIPTEN__)
#include "game/ArtFiles.h"
#include "ui/web/WebBackend.h"
#include "web/RecordPanel.h"
#elif defined(_WIN32)
#include "ui/win32/Win32Backend.h"
#else
#include "ui/qt/QtBackend.h"
#endif

int main() {
#if defined(__EMSCRIPTEN__)
    // A page has no folder of its own: the art it will read is brought in from the server.
    ui::web::WebBackend backend;
    namespace art = game::art;
    backend.fetchFiles({std::string(art::playField), std::string(art::throwerWaiting),
                        std::string(art::throwerThrowing), std::string(art::throwerLanded),
                        std::string(art::projectile)});
    web::RecordPanel recordPanel;
#elif defined(_WIN32)
    ui::win32::Win32Backend backend;
#else
    ui::qt::QtBackend backend;
#endif
    ui::Application Application(backend);
    Application.Initialize();
#if defined(__EMSCRIPTEN__)
    Application.CreateForm<TForm12>().watchAttempts(recordPanel);
#else
    Application.CreateForm<TForm12>();
#endif
    Application.Run();
    return 0;
}
