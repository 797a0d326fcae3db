#pragma once

#include "ArtSources.h"
#include "Canvas.h"

namespace art {

// The composed pictures, each in the colours of its own palette in ArtSources.
Canvas drawTitlePicture(const ArtSources& sources);
Canvas drawPlayField(const ArtSources& sources);
Canvas drawIcon(const ArtSources& sources);

}  // namespace art
