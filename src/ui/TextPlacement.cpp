#include "ui/TextPlacement.h"

#include <cmath>

namespace ui {

namespace {
// How far the em square reaches below the baseline, as a share of the font's height.
constexpr double emBoxBelowBaseline = 0.12;
}  // namespace

Baseline placeLine(Rect box, double width, const Font& font) {
    const auto above = static_cast<int>(std::lround(font.pixelHeight * (1.0 - emBoxBelowBaseline)));
    return {box.left + (box.width - width) / 2, box.top + above};
}

}  // namespace ui
