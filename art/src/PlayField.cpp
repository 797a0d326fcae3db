/*
 * Paints the 640 × 480 play field from back to front, so later steps cover parts of earlier ones.
 * Sky, clouds, hills and flowered meadow come first, then the power bar's strip, the track, the
 * distance marks and the message board. Positions derive from the constants below, which must
 * agree with where the game puts its moving parts.
 */
#include <string>

#include "Lettering.h"
#include "Pictures.h"
#include "Scenery.h"

namespace art {

namespace {

constexpr int width = 640;
constexpr int height = 480;
constexpr int horizon = 300;

// Where the game puts things: the power bar runs along y 8–23, the thrower and
// the ball stand on y 367, the ball starts at x 474 and one pixel is one metre,
// the message line is centred in x 112–519, y 416–432.
constexpr int hudBottom = 31;
constexpr int trackTop = 352;
constexpr int trackBottom = 382;
// Distances count leftwards from here at one pixel a metre, so the mark for 100 metres stands at x
// 518 - 100 = 418.
constexpr int ballStartCentreX = 474 + 44;  // the ball's middle in its box
constexpr int boardLeft = 100;
constexpr int boardTop = 406;
constexpr int boardWidth = 432;
constexpr int boardHeight = 36;

void paintSkyAndLand(IndexedPicture& c, const Palette& p) {
    paintSky(c,
             {p.index("sky-1"), p.index("sky-2"), p.index("sky-3"), p.index("sky-4"),
              p.index("sky-5"), p.index("sky-6")},
             hudBottom, horizon);
    const std::uint8_t cloud = p.index("cloud");
    const std::uint8_t shade = p.index("cloud-shade");
    paintCloud(c, 30, 118, 120, cloud, shade);
    paintCloud(c, 250, 76, 90, cloud, shade);
    paintCloud(c, 468, 150, 130, cloud, shade);
    paintCloud(c, 180, 236, 70, cloud, shade);
    paintHills(c, horizon, p.index("hill-far"), p.index("hill-near"));
    paintMeadow(c, horizon, p.index("grass"), p.index("grass-stripe"));
    scatterFlowers(c, 0, horizon + 8, width, trackTop - horizon - 16, 60,
                   {p.index("flower-white"), p.index("flower-yellow")}, 11);
    scatterFlowers(c, 0, trackBottom + 4, width, height - trackBottom - 4, 90,
                   {p.index("flower-white"), p.index("flower-yellow"), p.index("flower-pink")}, 23);
}

// A darker strip behind the power bar, with a tick every 40 pixels (10 clicks).
void paintPowerTrack(IndexedPicture& c, const Palette& p) {
    c.fillRect(0, 0, width, hudBottom, p.index("hud"));
    c.fillRect(0, hudBottom, width, 1, p.index("hud-edge"));
    // Ticks are two pixels wide and straddle x = 40, 80 and so on to 600: the first covers 39 and
    // 40.
    for (int x = 40; x < width; x += 40) {
        c.fillRect(x - 1, 26, 2, 4, p.index("hud-edge"));
    }
}

void paintTrack(IndexedPicture& c, const Palette& p) {
    c.fillRect(0, trackTop, width, trackBottom - trackTop, p.index("dirt"));
    c.fillRect(0, trackTop, width, 2, p.index("dirt-dark"));
    c.fillRect(0, trackBottom - 2, width, 2, p.index("dirt-dark"));
    scatterFlowers(c, 0, trackTop + 4, width, trackBottom - trackTop - 8, 70,
                   {p.index("dirt-dark"), p.index("dirt-light")}, 5);
    // A chalk line at x 496 to 498, kept between the dark edges above and below.
    c.fillRect(ballStartCentreX - 22, trackTop + 2, 3, trackBottom - trackTop - 4,
               p.index("chalk"));
}

// Plants a numbered sign at its distance from the ball's start. The plate is sized to its label
// with 8 pixels to spare, so the text is measured before anything is painted.
void paintSign(IndexedPicture& c, const ArtSources& s, int metres) {
    const Palette& p = s.fieldColours;
    const int x = ballStartCentreX - metres;
    const std::string label = std::to_string(metres);
    TextStyle digits{2, 2, p.index("navy"), 0, 0, 0, 0};
    const int plateW = textWidth(s.smallFont, label, digits) + 8;
    // The post ends at row 353, over the track's dark upper edge, so the track has to be painted
    // first.
    c.fillRect(x - 1, trackTop - 18, 3, 20, p.index("post"));
    // This rectangle is one pixel larger on every side than the plate painted over it, and what
    // stays visible is the border.
    c.fillRect(x - plateW / 2 - 1, trackTop - 39, plateW + 2, 20, p.index("post"));
    c.fillRect(x - plateW / 2, trackTop - 38, plateW, 18, p.index("chalk"));
    drawTextCentred(c, s.smallFont, label, x + 1, trackTop - 34, digits);
}

void paintDistanceMarks(IndexedPicture& c, const ArtSources& s) {
    for (int metres = 50; metres < ballStartCentreX; metres += 50) {
        // Multiples of 100 get a sign only at x 20 or further right: 100 to 400 do, but 500 would
        // stand at x 18 and gets the small marker, as do 50, 150 and the like.
        if (metres % 100 == 0 && ballStartCentreX - metres >= 20) {
            paintSign(c, s, metres);
        } else {
            const int x = ballStartCentreX - metres;
            c.fillRect(x - 1, trackTop - 8, 3, 10, s.fieldColours.index("post"));
            c.fillRect(x - 3, trackTop - 10, 7, 3, s.fieldColours.index("chalk"));
        }
    }
}

// A dark board behind the message line keeps its white letters readable.
void paintMessageBoard(IndexedPicture& c, const Palette& p) {
    const std::uint8_t wood = p.index("wood");
    const std::uint8_t woodDark = p.index("wood-dark");
    c.fillRect(boardLeft + 30, boardTop + boardHeight, 8, 22, woodDark);
    c.fillRect(boardLeft + boardWidth - 38, boardTop + boardHeight, 8, 22, woodDark);
    // Leaves a dark rim one pixel wide at the left, right and bottom once the board itself covers
    // the rest.
    c.fillRect(boardLeft - 1, boardTop + 1, boardWidth + 2, boardHeight, woodDark);
    c.fillRect(boardLeft, boardTop, boardWidth, boardHeight, wood);
    // The inner panel spans x 104 to 527 and y 410 to 437, leaving 8 pixels on either side of the
    // message's x 112–519.
    c.fillRect(boardLeft + 4, boardTop + 4, boardWidth - 8, boardHeight - 8, p.index("board"));
    c.fillRect(boardLeft + 4, boardTop + 4, boardWidth - 8, 1, p.index("board-edge"));
}

}  // namespace

IndexedPicture drawPlayField(const ArtSources& s) {
    const Palette& p = s.fieldColours;
    IndexedPicture c(width, height, p.index("sky-1"));
    paintSkyAndLand(c, p);
    paintPowerTrack(c, p);
    paintTrack(c, p);
    paintDistanceMarks(c, s);
    paintMessageBoard(c, p);
    return c;
}

}  // namespace art
