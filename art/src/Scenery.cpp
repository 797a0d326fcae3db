/*
 * Paints a landscape into an IndexedPicture layer by layer, each call covering what lies beneath
 * it, so callers work from back to front: sky, clouds, hills, meadow, flowers. Nothing is kept
 * between calls, so equal arguments on an equal picture give an equal result. The hills stand at
 * fixed columns, whereas bands and stripes span the picture's own width.
 */
#include "Scenery.h"

namespace art {

void paintSky(IndexedPicture& picture, const std::vector<std::uint8_t>& bands, int top,
              int bottom) {
    const int count = static_cast<int>(bands.size());
    const int seam = 4;
    for (int i = 0; i < count; ++i) {
        // Both edges come from one formula, so neighbours meet without gaps despite rounding:
        // three bands over rows 0 to 10 split at 3 and 6.
        const int y0 = top + (bottom - top) * i / count;
        const int y1 = top + (bottom - top) * (i + 1) / count;
        picture.fillRect(0, y0, picture.width(), y1 - y0, bands[static_cast<std::size_t>(i)]);
        if (i + 1 < count) {
            picture.fillChecker(0, y1 - seam / 2, picture.width(), seam,
                                bands[static_cast<std::size_t>(i)],
                                bands[static_cast<std::size_t>(i + 1)]);
        }
    }
}

void paintCloud(IndexedPicture& picture, int x, int baseY, int width, std::uint8_t body,
                std::uint8_t shade) {
    struct Puff {
        int at;  // centre, in 1/100 of the width
        int radius;
    };
    const Puff puffs[] = {{18, 13}, {38, 22}, {62, 17}, {82, 11}};
    auto paint = [&](int dy, std::uint8_t colour) {
        for (const Puff& p : puffs) {
            // The centre sits one radius above the base line, so each puff rests on it: at width
            // 130 the second has radius 28.
            const int r = width * p.radius / 100;
            picture.fillEllipse(x + width * p.at / 100, baseY - r + dy, r, r, colour);
        }
        picture.fillRect(x + width / 10, baseY - width / 12 + dy, width * 8 / 10, width / 12,
                         colour);
    };
    paint(0, shade);
    // The body goes on last and 3 rows higher, which leaves the shade showing as a rim underneath.
    paint(-3, body);
}

void paintHills(IndexedPicture& picture, int horizon, std::uint8_t far, std::uint8_t near) {
    struct Hill {
        int centre;
        int halfWidth;
        int height;
    };
    const Hill farHills[] = {{40, 150, 62}, {250, 170, 44}, {420, 140, 74}, {620, 150, 52}};
    const Hill nearHills[] = {{130, 220, 30}, {360, 120, 18}, {560, 230, 34}};
    for (const Hill& h : farHills) {
        // Centred on the horizon, so the lower half hangs below it until a meadow is painted over.
        picture.fillEllipse(h.centre, horizon, h.halfWidth, h.height, far);
    }
    for (const Hill& h : nearHills) {
        picture.fillEllipse(h.centre, horizon, h.halfWidth, h.height, near);
    }
}

void paintMeadow(IndexedPicture& picture, int top, std::uint8_t grass, std::uint8_t stripe) {
    int y = top;
    for (int i = 0; y < picture.height(); ++i) {
        // Heights run 4, 7, 10 and so on; the last stripe may reach past the bottom edge.
        const int h = 4 + 3 * i;
        picture.fillRect(0, y, picture.width(), h, i % 2 == 0 ? grass : stripe);
        y += h;
    }
}

void scatterFlowers(IndexedPicture& picture, int x, int y, int w, int h, int count,
                    const std::vector<std::uint8_t>& colours, std::uint32_t seed) {
    std::uint32_t state = seed;
    auto next = [&state](int bound) {
        state = state * 1103515245u + 12345u;  // a fixed generator: same flowers every run
        // The low bits of such a generator repeat quickly, so the high half is used. The bound
        // must not be 0. Seed 7 with bound 640 first gives 52332 % 640 = 492.
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(bound));
    };
    for (int i = 0; i < count; ++i) {
        const int fx = x + next(w);
        const int fy = y + next(h);
        const std::uint8_t c =
            colours[static_cast<std::size_t>(next(static_cast<int>(colours.size())))];
        picture.fillRect(fx, fy, 2, 2, c);
    }
}

}  // namespace art
