#include <string>

#include "Unit12.h"
#include "game/Texts.h"
#include "ui/qt/QtBackend.h"

namespace {

// Every character the message line can show.
std::string messageLineCharacters() {
    namespace texts = game::texts;
    std::string characters(texts::mashPrompt);
    for (const auto cry : texts::battleCries) {
        characters += cry;
    }
    characters += texts::recordPrefix;
    characters += "0123456789";  // the record's digits
    characters += texts::recordSuffix;
    return characters;
}

}  // namespace

int main() {
    ui::qt::QtBackend backend;
    ui::Application Application(backend);
    Application.Initialize();
    const TForm12& form = Application.CreateForm<TForm12>();
    // The first click's text then finds its glyphs rendered.
    backend.warmGlyphs(form.Label1->font(), messageLineCharacters());
    Application.Run();
    return 0;
}
