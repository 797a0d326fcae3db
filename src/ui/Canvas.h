#pragma once

#include <string>
#include <vector>

#include "seam/Backend.h"
#include "seam/Geometry.h"
#include "seam/Picture.h"

namespace ui {

// Drawing into the client frame, limited to the area being brought up to date.
class Canvas {
  public:
    Canvas(Picture& frame, Rect clip, Backend& backend);
    // Lines of text are placed in `textApart`, each clipped to its box alone, rather than
    // drawn into the frame.
    Canvas(Picture& frame, Rect clip, Backend& backend, std::vector<PlacedText>& textApart);

    void fill(Rect area, std::uint32_t colour);
    // Draws `picture` at its own size from the top-left of `box`, cut off at the box.
    // A transparent picture lets through every pixel of its see-through colour.
    void drawPicture(Rect box, const Picture& picture, bool transparent);
    void drawText(Rect box, const std::string& text, const Font& font);

  private:
    Picture& frame_;
    Rect clip_;
    Backend& backend_;
    std::vector<PlacedText>* textApart_ = nullptr;
};

}  // namespace ui
