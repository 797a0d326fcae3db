#pragma once

#include "seam/Backend.h"

namespace ui {

// A line placed in scene pixels, where it lands on a screen of `scale` device pixels to a
// scene pixel: its face that many times the size, its baseline and the edges of its clip
// each on the device pixel they fall nearest. What every backend that draws text apart
// rasterises, so that the line is the face's own at the device's size.
PlacedText onDevice(const PlacedText& line, double scale);
Font onDevice(const Font& font, double scale);

}  // namespace ui
