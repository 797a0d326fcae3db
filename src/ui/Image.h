#pragma once

#include <filesystem>

#include "seam/Picture.h"
#include "ui/Control.h"

namespace ui {

// A picture drawn at its own size from the box's top-left, never stretched.
class Image : public Control {
  public:
    Image(ControlOwner& owner, std::string name, Rect box, bool transparent);

    // Reads the file anew; on failure throws and keeps the picture shown before.
    void LoadFromFile(const std::filesystem::path& path);
    void setPicture(Picture picture);
    const Picture& picture() const { return picture_; }

    void paint(Canvas& canvas) const override;
    bool blank() const override { return picture_.empty(); }
    Rect opaqueArea() const override;
    const Picture* wholeClientPicture(Rect client) const override;

  protected:
    Rect changedArea(Rect before, Rect after) const override;

  private:
    Picture picture_;
    bool transparent_;
    // The part of the picture that draws, in its own pixels: all of it, or for a
    // see-through picture the bounds of the pixels that are not see-through.
    Rect drawnPart_;

    Rect drawnArea(Rect box) const;
};

}  // namespace ui
