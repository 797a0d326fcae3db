#pragma once

#include <windows.h>

#include <string>

#include "seam/Backend.h"

namespace ui::win32 {

// One line of text with GDI, in the asked-for face or, where it lacks the glyphs, a
// Japanese UI face: how far it advances, and drawn into `frame` or onto `dc` standing on
// `baseline` from the pixel its left end falls in, clipped to `clip`.
double gdiTextWidth(const std::string& text, const Font& font);
void drawGdiText(Picture& frame, Baseline baseline, Rect clip, const std::string& text,
                 const Font& font);
void drawGdiText(HDC dc, Baseline baseline, Rect clip, const std::string& text, const Font& font);

}  // namespace ui::win32
