#pragma once

#include <cstdint>
#include <vector>

#include "seam/Geometry.h"
#include "seam/Picture.h"

namespace ui::win32 {

// The scene at a screen's scale, in device pixels, with every pixel of its pictures as wide
// as the next within one device pixel: at a whole multiple by nearest neighbour; between
// them as if magnified by nearest neighbour to the whole multiple above and smoothed down
// from there, which keeps their edges sharp. Done here rather than by GDI, whose halftone
// stretch differs between systems and, clipped, from itself.
class ScaledScene {
  public:
    ScaledScene(int sceneWidth, int sceneHeight, double scale);

    int width() const { return static_cast<int>(across_.size()); }
    int height() const { return static_cast<int>(down_.size()); }

    // Writes the device pixels of `area` (within width() × height()) from `scene` into
    // rows of width() pixels from `out`.
    void draw(const Picture& scene, Rect area, std::uint32_t* out) const;

  private:
    // A device pixel's column or row of scene pixels: the two it lies between, and the
    // second's weight out of 256.
    struct Taps {
        int first = 0;
        int second = 0;
        std::uint32_t weight = 0;
    };
    std::vector<Taps> across_;
    std::vector<Taps> down_;

    static std::vector<Taps> taps(int scenePixels, double scale);
};

}  // namespace ui::win32
