/*
 * Ties the components a layout creates to the game that plays on them. Construction loads the
 * layout, handing over the handlers it binds by name and a callback that stores the component
 * pointers. From then on clicks and timer ticks go straight to game_, which acts on the window
 * through the overrides below. These use the stored pointers unchecked, so keepComponents must
 * have run before the first of them is called.
 */
#include "Unit12.h"

#include <chrono>

#include "AboutText.h"
#include "Embedded.h"
#include "ui/Dialogs.h"

namespace {

// A view, not a copy: the bytes must outlive it.
std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TForm12::TForm12(ui::Application& application)
    : ui::Form(application), application_(application), game_(*this, [this](std::int32_t bound) {
          // The distribution includes both ends, hence bound - 1: a bound of 6 gives 0 to 5. The
          // bound must be at least 1, or the range is invalid.
          return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(generator_);
      }) {
    loadLayout(asText(embeddedLayout()),
               {{"title", embeddedTitlePicture()}, {"icon", embeddedIcon()}}, handlers(),
               [this] { keepComponents(); });
}

// Before the create event, so that FormCreate finds every component in place.
void TForm12::keepComponents() {
    Image1 = &component<ui::Image>("Image1");
    Image2 = &component<ui::Image>("Image2");
    Image3 = &component<ui::Image>("Image3");
    Shape1 = &component<ui::Shape>("Shape1");
    Label1 = &component<ui::Label>("Label1");
    Timer1 = &component<ui::Timer>("Timer1");
    Timer2 = &component<ui::Timer>("Timer2");
    // Taken while the layout is being loaded, so it holds the place the layout gives Image3,
    // whatever setProjectileLeft and setProjectileTop do later.
    projectileHome_ = {Image3->Left(), Image3->Top()};
}

ui::Handlers TForm12::handlers() {
    return {
        {"FormCreate", [this] { FormCreate(); }},   {"Image1Click", [this] { Image1Click(); }},
        {"Timer1Timer", [this] { Timer1Timer(); }}, {"Timer2Timer", [this] { Timer2Timer(); }},
        {"N1Click", [this] { N1Click(); }},         {"N3Click", [this] { N3Click(); }},
    };
}

// Seeded once per run, when the window is created.
void TForm12::FormCreate() {
    generator_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void TForm12::Image1Click() {
    game_.backgroundClicked();
}
void TForm12::Timer1Timer() {
    game_.countdownTicked();
}
void TForm12::Timer2Timer() {
    game_.flightTicked();
}

void TForm12::N1Click() {
    Close();
}

void TForm12::N3Click() {
    ui::MessageDlg(application_, aboutText(window().caption), ui::DialogType::mtInformation);
}

void TForm12::setMessage(const std::string& caption) {
    Label1->setCaption(caption);
}

void TForm12::loadPicture(game::PictureBox box, const std::string& path) {
    switch (box) {
        case game::PictureBox::background:
            return Image1->LoadFromFile(path);
        case game::PictureBox::thrower:
            return Image2->LoadFromFile(path);
        case game::PictureBox::projectile:
            return Image3->LoadFromFile(path);
    }
}

int TForm12::projectileLeft() const {
    return Image3->Left();
}
int TForm12::projectileTop() const {
    return Image3->Top();
}
void TForm12::setProjectileLeft(int left) {
    Image3->setLeft(left);
}
void TForm12::setProjectileTop(int top) {
    Image3->setTop(top);
}
void TForm12::setBarWidth(int width) {
    Shape1->setWidth(width);
}

// Every value other than countdown means Timer2, so a further GameTimer value would need its own
// case here.
void TForm12::setTimerEnabled(game::GameTimer timer, bool enabled) {
    (timer == game::GameTimer::countdown ? Timer1 : Timer2)->setEnabled(enabled);
}
