#pragma once

#include "seam/Backend.h"
#include "seam/Geometry.h"

namespace ui {

// Where a line of text `width` pixels wide stands in `box`: centred across it and hung
// from its top by the em square, where Japanese faces draw their glyphs (a face's own
// line spacing would push the kana of a tall fallback face out of a snug box).
Baseline placeLine(Rect box, double width, const Font& font);

}  // namespace ui
