#pragma once

// The text case every backend must pass: the game's message line (Label1's box and font in
// src/Unit12.layout) showing the prompt, drawn by the layer into a plain frame. The layer
// places the line (ui::placeLine); the backend rasterises it in whatever face its system
// has for the font, so the case allows for how faces differ, and no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/Texts.h"
#include "seam/Backend.h"
#include "ui/Canvas.h"
#include "ui/TextPlacement.h"

namespace contract {

inline const ui::Rect messageBox{112, 416, 408, 17};
inline const ui::Font messageFont{"Tahoma", 16, true, 0xFFFFFF};
inline const std::string messageText{game::texts::mashPrompt};

// Where the drawing left anything but the frame's own colour.
struct Ink {
    ui::Rect bounds;
    int outsideBox = 0;  // pixels
};

inline Ink inkOf(const ui::Picture& frame, std::uint32_t background, ui::Rect box) {
    Ink ink;
    int left = frame.width, top = frame.height, right = 0, bottom = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if ((frame.at(x, y) & 0xFFFFFF) == background) {
                continue;
            }
            if (!box.contains(ui::Point{x, y})) {
                ++ink.outsideBox;
            }
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right > left) {
        ink.bounds = {left, top, right - left, bottom - top};
    }
    return ink;
}

inline ui::Picture plainFrame(std::uint32_t colour) {
    ui::Picture frame;
    frame.width = 640;
    frame.height = 480;
    frame.pixels.assign(static_cast<std::size_t>(frame.width) * frame.height, colour);
    return frame;
}

// The prompt on the message line, drawn by the layer over a frame of one dark colour.
//  - Inside: no ink outside the box, and the box cuts nothing off: drawn unclipped at the
//    same place, the line leaves the same ink.
//  - Across: a glyph may overhang its advance by a pixel, no more, so the ink lies within
//    the placed line's ends, widened a pixel beyond the pixels those ends fall in. Every
//    face leaves room beside a glyph, the prompt's full-width "！" most, three eighths of an
//    em on its right, so the ink's middle may stray from the box's by half that.
//  - Down: the glyphs stand on the baseline: the lowest ink is on the row just above it, or
//    lower by no more than the em square reaches below it (0.12 em), where a face may end a
//    kana's stroke or shade its edge.
inline void textStandsAtItsBox(ui::Backend& backend) {
    constexpr std::uint32_t background = 0x203040;
    ui::Picture frame = plainFrame(background);
    ui::Canvas(frame, {0, 0, frame.width, frame.height}, backend)
        .drawText(messageBox, messageText, messageFont);
    const double width = backend.textWidth(messageText, messageFont);
    const ui::Baseline baseline = ui::placeLine(messageBox, width, messageFont);
    const Ink ink = inkOf(frame, background, messageBox);
    const ui::Rect& b = ink.bounds;
    SCOPED_TRACE(testing::Message()
                 << "line from " << baseline.left << ", " << width << " across, on " << baseline.y
                 << "; ink " << b.left << "," << b.top << " " << b.width << "x" << b.height);
    ASSERT_FALSE(b.empty()) << "nothing drawn";

    EXPECT_EQ(ink.outsideBox, 0);
    ui::Picture unclipped = plainFrame(background);
    backend.drawText(unclipped, baseline, {0, 0, frame.width, frame.height}, messageText,
                     messageFont);
    EXPECT_TRUE(unclipped.pixels == frame.pixels) << "the box cuts the line";

    EXPECT_GE(b.left, std::floor(baseline.left) - 1);
    EXPECT_LE(b.right(), std::ceil(baseline.left + width) + 1);
    const double em = messageFont.pixelHeight;
    EXPECT_NEAR(b.left + b.width / 2.0, messageBox.left + messageBox.width / 2.0, 3 * em / 16);

    EXPECT_GE(b.bottom(), baseline.y);
    EXPECT_LE(b.bottom(), baseline.y + std::lround(0.12 * em));
}

}  // namespace contract
