// The text contract on the headless backend, which draws no glyphs: it records each line
// and measures every character an em wide. Here each recorded character is inked as its
// em square, standing where the layer placed it, so the case reads the same frame as on
// the backends that rasterise.
#include <cmath>

#include "TextContract.h"
#include "Unit12.h"
#include "backends/headless/HeadlessBackend.h"

namespace {

class EmSquareBackend : public ui::headless::HeadlessBackend {
  public:
    void drawText(ui::Picture& frame, ui::Baseline baseline, ui::Rect clip, const std::string& text,
                  const ui::Font& font) override {
        HeadlessBackend::drawText(frame, baseline, clip, text, font);
        const int em = font.pixelHeight;
        const int below = static_cast<int>(std::lround(0.12 * em));
        const int characters = static_cast<int>(textWidth(text, font)) / em;
        const ui::Rect line{static_cast<int>(std::floor(baseline.left)), baseline.y + below - em,
                            characters * em, em};
        const ui::Rect inked = line.intersected(clip);
        for (int y = inked.top; y < inked.bottom(); ++y) {
            for (int x = inked.left; x < inked.right(); ++x) {
                frame.pixels[static_cast<std::size_t>(y) * frame.width + x] = font.colour;
            }
        }
    }
};

TEST(HeadlessTextContract, TextStandsAtItsBox) {
    EmSquareBackend headless;
    contract::textStandsAtItsBox(headless);
}

// The case's line is the game's own message line, wherever its layout moves it.
TEST(HeadlessTextContract, IsTheGamesMessageLine) {
    ui::headless::HeadlessBackend headless;
    ui::Application application(headless);
    application.Initialize();
    const ui::Label& line = *application.CreateForm<TForm12>().Label1;
    EXPECT_EQ(line.box(), contract::messageBox);
    EXPECT_EQ(line.font().family, contract::messageFont.family);
    EXPECT_EQ(line.font().pixelHeight, contract::messageFont.pixelHeight);
    EXPECT_EQ(line.font().bold, contract::messageFont.bold);
    EXPECT_EQ(line.font().colour, contract::messageFont.colour);
}

}  // namespace
