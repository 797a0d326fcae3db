/*
 * Scales a placed line of text to device pixels, rounding each measure except the baseline's left
 * end.
 */
#include "seam/DeviceText.h"

#include <cmath>

namespace ui {

namespace {

int nearest(double devicePixels) {
    return static_cast<int>(std::lround(devicePixels));
}

}  // namespace

PlacedText onDevice(const PlacedText& line, double scale) {
    const Rect& clip = line.clip;
    // Edges are rounded, not sizes, so touching clips still touch: at scale 1.5, left 1 and right
    // 2 become 2 and 3, width 1.
    const int left = nearest(clip.left * scale);
    const int top = nearest(clip.top * scale);
    return {{line.baseline.left * scale, nearest(line.baseline.y * scale)},
            {left, top, nearest(clip.right() * scale) - left, nearest(clip.bottom() * scale) - top},
            line.text,
            onDevice(line.font, scale)};
}

Font onDevice(const Font& font, double scale) {
    Font scaled = font;
    scaled.pixelHeight = nearest(font.pixelHeight * scale);
    return scaled;
}

}  // namespace ui
