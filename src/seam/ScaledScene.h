#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "seam/Geometry.h"
#include "seam/Picture.h"

namespace ui {

// The scene at a screen's scale, in device pixels, with every pixel of its pictures as wide
// as the next within one device pixel: at a whole multiple by nearest neighbour; between
// them as if magnified by nearest neighbour to the whole multiple above and smoothed down
// from there, which keeps their edges sharp. Done here, the same for every backend that
// scales the scene itself, rather than by each system's own stretching: GDI's halftone
// differs between systems and, clipped, from itself, and a browser's canvas copies a whole
// picture it has just changed before it scales it.
class ScaledScene {
  public:
    ScaledScene(int sceneWidth, int sceneHeight, double scale);

    int width() const { return static_cast<int>(across_.size()); }
    int height() const { return static_cast<int>(down_.size()); }
    double scale() const { return scale_; }

    // The device pixels that show anything of `scene`: no others change when it does.
    Rect covering(Rect scene) const;

    // Writes the device pixels of `area` (within width() × height()) from `scene`, as
    // 0x00RRGGBB, in rows `stride` pixels apart from `out`, where its top left goes.
    void draw(const Picture& scene, Rect area, std::uint32_t* out, std::size_t stride) const;

  private:
    // A device pixel's column or row of scene pixels: the two it lies between, and the
    // second's weight out of 256.
    struct Taps {
        int first = 0;
        int second = 0;
        std::uint32_t weight = 0;
    };
    double scale_;
    std::vector<Taps> across_;
    std::vector<Taps> down_;

    static std::vector<Taps> taps(int scenePixels, double scale);
};

}  // namespace ui
