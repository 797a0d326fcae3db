#pragma once

#include <string>

#include "ui/Backend.h"

namespace ui::win32 {

// Draws one line of text into `frame` with GDI, from the top of `box`, centred across it,
// clipped to `clip`, falling back to a Japanese UI face where the asked-for face lacks
// the glyphs.
void drawGdiText(Picture& frame, Rect box, Rect clip, const std::string& text, const Font& font);

}  // namespace ui::win32
