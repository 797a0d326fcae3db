/*
 * Moves pixels between pictures and a bitmap GDI can draw on, row by row. copyIn and copyOut work
 * directly on the bitmap's memory, so both flush GDI's batched drawing first. Neither checks
 * bounds: callers keep areas inside both sides.
 */
#include "backends/win32/DibCanvas.h"

#include <algorithm>

namespace ui::win32 {

namespace {

std::size_t index(int width, int x, int y) {
    return static_cast<std::size_t>(y) * width + x;
}

}  // namespace

DibCanvas::DibCanvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, so row(0) is the top line.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = ::CreateCompatibleDC(nullptr);
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = ::SelectObject(dc_, bitmap_);
}

DibCanvas::~DibCanvas() {
    ::SelectObject(dc_, previous_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
}

void DibCanvas::copyIn(const Picture& from, Rect area, Point at) {
    ::GdiFlush();
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&from.pixels[index(from.width, area.left, area.top + y)], area.width,
                    row(at.y + y) + at.x);
    }
}

// Reads from the canvas's top left corner; `area` places only the destination, so this pairs with
// a copyIn at {0, 0}.
void DibCanvas::copyOut(Picture& to, Rect area) {
    ::GdiFlush();
    for (int y = 0; y < area.height; ++y) {
        // GDI leaves its own marks in the unused top byte.
        std::transform(row(y), row(y) + area.width,
                       &to.pixels[index(to.width, area.left, area.top + y)],
                       [](std::uint32_t pixel) { return pixel & 0x00FFFFFFu; });
    }
}

}  // namespace ui::win32
