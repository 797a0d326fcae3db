/*
 * Composes the 640 × 480 title on a canvas filled with the sky colour. The landscape goes down
 * first, then the figure, the texts and the maker's mark, each over the one before, so the order
 * of the calls decides what stays visible. All colours are looked up in titleColours, and the
 * grids drawn are rendered with that same palette, so their indices agree with the canvas.
 */
#include "GridPicture.h"
#include "Lettering.h"
#include "Pictures.h"
#include "Scenery.h"

namespace art {

namespace {

constexpr int width = 640;
constexpr int height = 480;
constexpr int horizon = 318;

void paintWorld(IndexedPicture& c, const Palette& p) {
    const std::uint8_t white = p.index("white");
    paintCloud(c, 24, 190, 130, white, white);
    paintCloud(c, 486, 168, 120, white, white);
    paintCloud(c, 150, 262, 80, white, white);
    paintCloud(c, 430, 266, 70, white, white);
    // The hills are ellipses centred on the horizon; the meadow, starting at that row, must follow
    // to hide their lower halves.
    paintHills(c, horizon, p.index("hill"), p.index("grass-dark"));
    paintMeadow(c, horizon, p.index("grass"), p.index("grass-dark"));
    // Flowers start 30 rows below the horizon, which leaves 480 - 318 - 30 = 132 rows for them.
    scatterFlowers(c, 0, horizon + 30, width, height - horizon - 30, 140,
                   {white, p.index("yellow")}, 7);
}

// The thrower mid-throw, three times its sprite size, with the ball flying off
// up and to the left.
void paintFigure(IndexedPicture& c, const ArtSources& s) {
    const Palette& p = s.titleColours;
    const int key = p.indexOfSymbol('.');
    const int scale = 3;
    const IndexedPicture thrower = renderGrid(s.throwerThrowing, p, scale);
    const IndexedPicture ball = renderGrid(s.ball, p, scale);
    const int feetY = 392;
    // Positioned by the feet: a grid of 32 × 48 cells becomes 96 × 144 pixels, so its top left
    // lands at 292, 248. Pixels of the key colour are left out, which lets the landscape show
    // through.
    c.draw(thrower, width / 2 - thrower.width() / 2 + 20, feetY - thrower.height(), key);
    c.draw(ball, width / 2 - ball.width() - 40, feetY - thrower.height() - 120, key);
}

void paintTexts(IndexedPicture& c, const ArtSources& s) {
    const Palette& p = s.titleColours;
    TextStyle title{5, 10, p.index("yellow"), 4, p.index("navy"), 5, p.index("red")};
    drawTextCentred(c, s.kana, "ポクタラ", width / 2, 34, title);
    TextStyle invite{2, 2, p.index("white"), 2, p.index("navy"), 0, 0};
    drawTextCentred(c, s.kana, "クリックでスタート", width / 2, 410, invite);
}

// Our own mark: a ball in a navy roundel beside two capitals.
void paintMakersMark(IndexedPicture& c, const ArtSources& s) {
    const Palette& p = s.titleColours;
    const int x = 566;
    const int y = 452;
    c.fillEllipse(x + 9, y + 9, 10, 10, p.index("navy"));
    // Smaller than the navy disc by 4 pixels all round, which leaves the ring; the red band must
    // come after it.
    c.fillEllipse(x + 9, y + 9, 6, 6, p.index("white"));
    c.fillEllipse(x + 9, y + 9, 6, 2, p.index("red"));
    TextStyle mark{2, 2, p.index("white"), 1, p.index("navy"), 0, 0};
    drawText(c, s.smallFont, "PK", x + 24, y + 3, mark);
}

}  // namespace

// The picture is written with 4 bits a pixel, so titleColours must stay within 16 colours.
IndexedPicture drawTitlePicture(const ArtSources& s) {
    IndexedPicture c(width, height, s.titleColours.index("sky"));
    paintWorld(c, s.titleColours);
    paintFigure(c, s);
    paintTexts(c, s);
    paintMakersMark(c, s);
    return c;
}

}  // namespace art
