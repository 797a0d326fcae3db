#pragma once

#include <cstdint>
#include <vector>

namespace art {

// An indexed-colour picture, top row first. Drawing outside it is clipped, so
// compositions can place shapes that run off the edge.
class IndexedPicture {
  public:
    IndexedPicture(int width, int height, std::uint8_t fill);

    int width() const { return width_; }
    int height() const { return height_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t colour);

    void fillRect(int x, int y, int w, int h, std::uint8_t colour);
    // A checkerboard of two colours: the pixel-art way to blend bands.
    void fillChecker(int x, int y, int w, int h, std::uint8_t even, std::uint8_t odd);
    void fillEllipse(int cx, int cy, int rx, int ry, std::uint8_t colour);
    // Copies every pixel of `picture` except those of colour `key`.
    void draw(const IndexedPicture& picture, int x, int y, int key);
    // Recolours every pixel of colour `from` inside the rectangle.
    void replace(int x, int y, int w, int h, std::uint8_t from, std::uint8_t to);

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace art
