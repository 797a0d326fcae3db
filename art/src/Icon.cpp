#include <algorithm>

#include "GridPicture.h"
#include "Pictures.h"

namespace art {

namespace {

// The icon is composed at 48 px; other sizes scale its measures, and the ball's
// pixels by whole blocks so it stays crisp pixel art.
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

// A measure of the 48 px design at `size`.
int scaled(int measure, int size) {
    return std::max(1, (measure * size + designSize / 2) / designSize);
}

// A rounded tile of sky and grass for the ball to fly across.
void paintTile(Canvas& c, const Palette& p, int size) {
    const int r = scaled(8, size);
    const int horizon = scaled(34, size);
    c.fillRect(r, 0, size - 2 * r, size, p.index("sky"));
    c.fillRect(0, r, size, size - 2 * r, p.index("sky"));
    for (int cy : {r, size - 1 - r}) {
        for (int cx : {r, size - 1 - r}) {
            c.fillEllipse(cx, cy, r, r, p.index("sky"));
        }
    }
    c.replace(0, horizon, size, size - horizon, p.index("sky"), p.index("grass"));
    c.replace(0, horizon, size, scaled(2, size), p.index("grass"), p.index("grass-dark"));
}

}  // namespace

Canvas drawIcon(const ArtSources& s, int size) {
    const Palette& p = s.iconColours;
    const std::uint8_t key = p.indexOfSymbol('.');
    Canvas c(size, size, key);
    const Box box = inkBox(s.ball);
    const int inkW = box.right - box.left + 1;
    const int inkH = box.bottom - box.top + 1;
    // Below 24 px the ball at its smallest fills the icon: the tile would only show
    // as dots in the corners, so the ball stands alone.
    if (size < 24) {
        c.draw(renderGrid(s.ball, p, 1), (size - inkW) / 2 - box.left, (size - inkH) / 2 - box.top,
               key);
        return c;
    }
    paintTile(c, p, size);
    const int blocks = (size + 12) / 24;
    const int ballW = inkW * blocks;
    const int ballH = inkH * blocks;
    const int nudge = scaled(2, size);
    for (int i = 0; i < 3; ++i) {
        c.fillRect(size / 2 + ballW / 2 - nudge + nudge * i, scaled(10, size) + scaled(6, size) * i,
                   scaled(8, size), scaled(2, size), p.index("white"));
    }
    c.draw(renderGrid(s.ball, p, blocks), (size - ballW) / 2 - box.left * blocks - nudge,
           (size - ballH) / 2 - box.top * blocks - nudge, key);
    return c;
}

}  // namespace art
