#include "Unit12.h"
#include "backends/qt/QtBackend.h"
#include "game/Texts.h"

int main() {
    ui::qt::QtBackend backend;
    ui::Application Application(backend);
    Application.Initialize();
    const TForm12& form = Application.CreateForm<TForm12>();
    // The message line's first text then finds its faces open.
    backend.openFacesFor(form.Label1->font(), game::texts::messageLineCharacters());
    Application.Run();
    return 0;
}
