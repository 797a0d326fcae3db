#pragma once

#include <windows.h>

#include <cstdint>

#include "seam/Geometry.h"
#include "seam/Picture.h"

namespace ui::win32 {

// A top-down 32-bit DIB section selected into a memory DC: the layout of ui::Picture.
class DibCanvas {
  public:
    DibCanvas(int width, int height);
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    bool valid() const { return bits_ != nullptr; }
    // Its pixels, once GDI has finished with them (GdiFlush).
    std::uint32_t* row(int y) {
        return static_cast<std::uint32_t*>(bits_) + std::size_t(y) * width_;
    }

    // Copies `area` of `from` (in its coordinates) to `at` here, or back again.
    void copyIn(const Picture& from, Rect area, Point at);
    void copyOut(Picture& to, Rect area);

  private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

}  // namespace ui::win32
