/*
 * Draws fills, pictures and text into a frame, cutting each to a clip that the constructor
 * confines to the frame. The pixel loops index without further checks and depend on that. Text is
 * placed first, then either drawn by the backend at once or, where a list was given, added to it
 * instead.
 */
#include "ui/Canvas.h"

#include "ui/TextPlacement.h"

namespace ui {

namespace {
// The frame is presented as opaque 32-bit pixels.
constexpr std::uint32_t opaque = 0xFF000000;
}  // namespace

Canvas::Canvas(Picture& frame, Rect clip, Backend& backend)
    : frame_(frame),
      clip_(clip.intersected({0, 0, frame.width, frame.height})),
      backend_(backend) {}

Canvas::Canvas(Picture& frame, Rect clip, Backend& backend, std::vector<PlacedText>& textApart)
    : Canvas(frame, clip, backend) {
    textApart_ = &textApart;
}

void Canvas::fill(Rect area, std::uint32_t colour) {
    const Rect r = area.intersected(clip_);
    // An empty overlap comes back as a zero Rect, so no row is touched.
    for (int y = r.top; y < r.bottom(); ++y) {
        auto* row = &frame_.pixels[static_cast<std::size_t>(y) * frame_.width];
        std::fill(row + r.left, row + r.right(), colour | opaque);
    }
}

void Canvas::drawPicture(Rect box, const Picture& picture, bool transparent) {
    if (picture.empty()) {
        return;
    }
    // Nothing is stretched: a picture 100 wide in a box 60 wide shows its left 60 columns.
    const Rect shown = Rect{box.left, box.top, picture.width, picture.height}.intersected(box);
    const Rect r = shown.intersected(clip_);
    const std::uint32_t key = picture.seeThroughColour();
    for (int y = r.top; y < r.bottom(); ++y) {
        // Skips what the clip cuts off: with box.left 10 and r.left 25, reading starts at source
        // column 15.
        const std::uint32_t* source =
            &picture
                 .pixels[static_cast<std::size_t>(y - box.top) * picture.width + r.left - box.left];
        std::uint32_t* target = &frame_.pixels[static_cast<std::size_t>(y) * frame_.width + r.left];
        // Two branch-free loops, which the compiler turns into vector code.
        if (transparent) {
            for (int x = 0; x < r.width; ++x) {
                target[x] = source[x] == key ? target[x] : source[x] | opaque;
            }
        } else {
            for (int x = 0; x < r.width; ++x) {
                target[x] = source[x] | opaque;
            }
        }
    }
}

void Canvas::drawText(Rect box, const std::string& text, const Font& font) {
    const Rect clip = box.intersected(clip_);
    if (text.empty() || clip.empty()) {
        return;
    }
    const Baseline baseline = placeLine(box, backend_.textWidth(text, font), font);
    if (textApart_) {
        // Passes the box, not the clip, so a line partly outside the clip is still recorded whole;
        // one wholly outside was dropped above.
        textApart_->push_back({baseline, box, text, font});
    } else {
        backend_.drawText(frame_, baseline, clip, text, font);
    }
}

}  // namespace ui
