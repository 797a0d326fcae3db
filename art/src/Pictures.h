#pragma once

#include "ArtSources.h"
#include "Canvas.h"

namespace art {

// The composed pictures, each in the colours of its own palette in ArtSources.
Canvas drawTitlePicture(const ArtSources& sources);
Canvas drawPlayField(const ArtSources& sources);
// The application icon, `size` pixels square.
Canvas drawIcon(const ArtSources& sources, int size);

}  // namespace art
