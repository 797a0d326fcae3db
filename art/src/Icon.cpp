#include <algorithm>

#include "GridPicture.h"
#include "Pictures.h"

namespace art {

namespace {

// The icon is composed at 48 px, where the ball is two thirds of the icon across; other
// sizes scale its measures, and draw the ball nearest that share at whole blocks of one
// of its hand-drawn cells, so it stays crisp pixel art.
constexpr int designSize = 48;

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

Box inkBox(const Grid& g) {
    Box box{g.width, g.height, -1, -1};
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (g.at(x, y) != '.') {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

// One of the hand-drawn balls at a whole scale.
struct Ball {
    const Grid* grid;
    Box ink;
    int scale;

    int width() const { return (ink.right - ink.left + 1) * scale; }
    int height() const { return (ink.bottom - ink.top + 1) * scale; }
    // Where the grid goes for the ball's ink to start at (x, y).
    int gridX(int x) const { return x - ink.left * scale; }
    int gridY(int y) const { return y - ink.top * scale; }
};

// Below 24 px the tile would only show as dots in the corners, so the ball stands alone,
// as large as fits.
constexpr int smallestTiled = 24;

// How many times larger the greater of two widths is than the smaller, as a fraction.
struct Proportion {
    long long larger;
    long long smaller;

    Proportion(long long a, long long b) : larger(std::max(a, b)), smaller(std::min(a, b)) {}
    bool operator<(const Proportion& o) const { return larger * o.smaller < o.larger * smaller; }
};

// On a tile, the ball nearest two thirds of the icon in proportion: one a quarter too
// large is as far off as one a quarter too small.
bool fitsBetter(const Ball& a, const Ball& b, int size) {
    if (size < smallestTiled) {
        return a.width() > b.width();
    }
    return Proportion(3LL * a.width(), 2LL * size) < Proportion(3LL * b.width(), 2LL * size);
}

Ball ballFor(const ArtSources& s, int size) {
    Ball best{&s.ball, inkBox(s.ball), 1};
    for (const Grid* grid : {&s.ball, &s.iconBall}) {
        const Box ink = inkBox(*grid);
        for (int scale = 1; Ball{grid, ink, scale}.width() <= size; ++scale) {
            const Ball ball{grid, ink, scale};
            if (fitsBetter(ball, best, size)) {
                best = ball;
            }
        }
    }
    return best;
}

// A measure of the 48 px design at `size`.
int scaled(int measure, int size) {
    return std::max(1, (measure * size + designSize / 2) / designSize);
}

// Grass below the horizon of the icon `size` across, wherever there is sky.
void paintGround(IndexedPicture& c, const Palette& p, int horizon, int size) {
    c.replace(0, horizon, c.width(), c.height() - horizon, p.index("sky"), p.index("grass"));
    c.replace(0, horizon, c.width(), scaled(2, size), p.index("grass"), p.index("grass-dark"));
}

// A rounded tile of sky and grass for the ball to fly across.
void paintTile(IndexedPicture& c, const Palette& p, int size) {
    const int r = scaled(8, size);
    c.fillRect(r, 0, size - 2 * r, size, p.index("sky"));
    c.fillRect(0, r, size, size - 2 * r, p.index("sky"));
    for (int cy : {r, size - 1 - r}) {
        for (int cx : {r, size - 1 - r}) {
            c.fillEllipse(cx, cy, r, r, p.index("sky"));
        }
    }
    paintGround(c, p, scaled(34, size), size);
}

// The ball and its speed lines as the tiled icon `size` across places them, that icon's
// top-left corner at (left, top). The lines end at its right edge.
void paintFlyingBall(IndexedPicture& c, const ArtSources& s, int left, int top, int size) {
    const Palette& p = s.iconColours;
    const Ball ball = ballFor(s, size);
    const int nudge = scaled(2, size);
    for (int i = 0; i < 3; ++i) {
        const int x = left + size / 2 + ball.width() / 2 - nudge + nudge * i;
        c.fillRect(x, top + scaled(10, size) + scaled(6, size) * i,
                   std::min(scaled(8, size), left + size - x), scaled(2, size), p.index("white"));
    }
    c.draw(renderGrid(*ball.grid, p, ball.scale),
           left + ball.gridX((size - ball.width()) / 2 - nudge),
           top + ball.gridY((size - ball.height()) / 2 - nudge), p.indexOfSymbol('.'));
}

}  // namespace

IndexedPicture drawIcon(const ArtSources& s, int size) {
    const Palette& p = s.iconColours;
    const std::uint8_t key = p.indexOfSymbol('.');
    IndexedPicture c(size, size, key);
    if (size < smallestTiled) {
        const Ball ball = ballFor(s, size);
        c.draw(renderGrid(*ball.grid, p, ball.scale), ball.gridX((size - ball.width()) / 2),
               ball.gridY((size - ball.height()) / 2), key);
        return c;
    }
    paintTile(c, p, size);
    paintFlyingBall(c, s, 0, 0, size);
    return c;
}

IndexedPicture drawMaskableIcon(const ArtSources& s, int size) {
    const Palette& p = s.iconColours;
    // The tiled icon's composition at two thirds of the size keeps the speed lines'
    // far corners inside the circle, the ball well within it.
    const int inner = size * 2 / 3;
    const int margin = (size - inner) / 2;
    IndexedPicture c(size, size, p.index("sky"));
    paintGround(c, p, margin + scaled(34, inner), inner);
    paintFlyingBall(c, s, margin, margin, inner);
    return c;
}

}  // namespace art
