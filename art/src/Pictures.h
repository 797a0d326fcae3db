#pragma once

#include "ArtSources.h"
#include "IndexedPicture.h"

namespace art {

// The composed pictures, each in the colours of its own palette in ArtSources.
IndexedPicture drawTitlePicture(const ArtSources& sources);
IndexedPicture drawPlayField(const ArtSources& sources);
// The application icon, `size` pixels square.
IndexedPicture drawIcon(const ArtSources& sources, int size);
// The icon for a system that cuts it to a shape of its own (a circle, a rounded square):
// sky and grass to every edge, the ball and its lines inside the central circle 80 % across
// that every such shape keeps.
IndexedPicture drawMaskableIcon(const ArtSources& sources, int size);

}  // namespace art
