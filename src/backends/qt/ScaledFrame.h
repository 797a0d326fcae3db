#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "seam/Picture.h"

namespace ui::qt {

// The layer's frame drawn on a painter at its device's scale, so that every pixel of the
// pictures is as wide as the next within one device pixel: at a whole multiple by nearest
// neighbour; between them magnified by nearest neighbour to the whole multiple above and
// from there smoothly down, which keeps the pixels' edges sharp.
class ScaledFrame {
  public:
    // Draws the frame where `dirty` (in frame pixels) changed.
    void draw(QPainter& painter, const Picture& frame, const QRect& dirty);

  private:
    QImage wrapped_;    // the frame's own pixels as Qt sees them, made again only when they move
    QImage magnified_;  // the frame at the whole multiple above an uneven scale

    void magnify(const Picture& frame, const QRect& area, int multiple);
};

}  // namespace ui::qt
