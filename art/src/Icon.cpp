#include "GridPicture.h"
#include "Pictures.h"

namespace art {

namespace {

constexpr int size = 48;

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

// A rounded tile of sky and grass for the ball to fly across.
void paintTile(Canvas& c, const Palette& p) {
    const int r = 8;
    c.fillRect(r, 0, size - 2 * r, size, p.index("sky"));
    c.fillRect(0, r, size, size - 2 * r, p.index("sky"));
    for (int cy : {r, size - 1 - r}) {
        for (int cx : {r, size - 1 - r}) {
            c.fillEllipse(cx, cy, r, r, p.index("sky"));
        }
    }
    c.replace(0, 34, size, size - 34, p.index("sky"), p.index("grass"));
    c.replace(0, 34, size, 2, p.index("grass"), p.index("grass-dark"));
}

}  // namespace

Canvas drawIcon(const ArtSources& s) {
    const Palette& p = s.iconColours;
    const std::uint8_t key = p.indexOfSymbol('.');
    Canvas c(size, size, key);
    paintTile(c, p);
    const Box box = inkBox(s.ball);
    const Canvas ball = renderGrid(s.ball, p, 2);
    const int ballW = (box.right - box.left + 1) * 2;
    const int ballH = (box.bottom - box.top + 1) * 2;
    for (int i = 0; i < 3; ++i) {
        c.fillRect(size / 2 + ballW / 2 - 2 + 2 * i, 10 + 6 * i, 8, 2, p.index("white"));
    }
    c.draw(ball, (size - ballW) / 2 - box.left * 2 - 2, (size - ballH) / 2 - box.top * 2 - 2, key);
    return c;
}

}  // namespace art
