#include <string>

#include "RecordPanel.h"
#include "Unit12.h"
#include "backends/web/WebBackend.h"
#include "game/ArtFiles.h"

int main() {
    ui::web::WebBackend backend;
    // A page has no folder of its own: the art it will read is brought in from the server.
    namespace art = game::art;
    backend.fetchFiles({std::string(art::playField), std::string(art::throwerWaiting),
                        std::string(art::throwerThrowing), std::string(art::throwerLanded),
                        std::string(art::projectile)});
    web::RecordPanel recordPanel;
    ui::Application Application(backend);
    Application.Initialize();
    Application.CreateForm<TForm12>().watchAttempts(recordPanel);
    Application.Run();
    return 0;
}
