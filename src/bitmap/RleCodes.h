#pragma once

// The codes of an RLE8 or RLE4 bitmap, in a header so that vector paths can compile them for
// wider registers (VectorPaths.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "bitmap/IndexedPixels.h"
#include "bitmap/PixelLayout.h"
#include "seam/Picture.h"

namespace ui::bitmap::rle {
// Local to the one file that includes this, so that the compiler inlines the decoder whole
// and keeps its position in registers.
namespace {

// Four pixels in a vector register, in a form every compiler we build with understands. A
// wider vector built from two values goes through memory where the registers are narrower.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

// Second byte of an escape (a first byte of zero); any larger value starts a literal.
constexpr std::uint8_t endOfLine = 0;
constexpr std::uint8_t endOfBitmap = 1;
constexpr std::uint8_t delta = 2;

// Where the next pixel goes. Codes that reach past the right edge are cut off there and
// never wrap into the next row; a code that moves above the top row ends the bitmap. The
// pen only ever moves forward, so every pixel it passes over without drawing is set to
// value zero as it goes: no pixel is left unset, and the picture needs no clearing first.
class Pen {
  public:
    Pen(const PixelLayout& layout, const IndexedPixels& indexed, std::uint32_t zero,
        Picture& picture)
        : width_(layout.width),
          height_(layout.height),
          zero_(zero),
          palette_(layout.palette),
          indexed_(indexed),
          row_(rowStart(picture, 0)),
          picture_(picture) {}

    bool inside() const { return y_ < height_; }

    // A run of `count` pixels that alternate between two colours (the same one in RLE8).
    // Runs are mostly short, so they are stored eight pixels at a time with no loop set-up,
    // even past the run's end: pixels ahead of the pen are always written again later.
    void run(int count, std::uint8_t first, std::uint8_t second) {
        const int n = room(count);
        const std::uint32_t a = palette_[first];
        const std::uint32_t b = palette_[second];
        const FourPixels pattern = {a, b, a, b};
        std::uint32_t* out = row_ + x_;
        const int spare = width_ - x_;
        // Away from the row's end, whole stores with nothing to count but the run.
        if (n <= spare - 8) {
            for (int i = 0; i < n; i += 8) {
                std::memcpy(out + i, &pattern, sizeof pattern);
                std::memcpy(out + i + 4, &pattern, sizeof pattern);
            }
            x_ += n;
            return;
        }
        int i = 0;
        for (; i < n && i + 4 <= spare; i += 4) {
            std::memcpy(out + i, &pattern, sizeof pattern);
        }
        for (; i < n; ++i) {
            out[i] = i % 2 == 0 ? a : b;
        }
        x_ += n;
    }

    // Literal pixels of `bitsPerPixel` (4 or 8), the leftmost in the highest bits.
    void literal(std::span<const std::uint8_t> source, int count, int bitsPerPixel) {
        const int n = room(count);
        indexed_.decode(source, bitsPerPixel, n, row_ + x_);
        x_ += n;
    }

    void nextLine() { moveTo(0, y_ + 1); }

    void move(int dx, int dy) { moveTo(std::min(x_ + dx, width_), y_ + dy); }

    // Everything the pen has not reached yet keeps value zero.
    void finish() { moveTo(0, height_); }

  private:
    // How many of the next `count` pixels still fit on the line.
    int room(int count) const { return std::min(count, width_ - x_); }

    // Rows are counted from the bottom, as the data is; the picture stores them top down.
    std::uint32_t* rowStart(Picture& picture, int y) const {
        return picture.pixels.data() + static_cast<std::size_t>(height_ - 1 - y) * width_;
    }

    void moveTo(int x, int y) {
        for (; y_ < y && y_ < height_; ++y_, x_ = 0) {
            std::fill(row_ + x_, row_ + width_, zero_);
            if (y_ + 1 < height_) {
                row_ = rowStart(picture_, y_ + 1);
            }
        }
        if (y_ < height_) {
            std::fill(row_ + x_, row_ + x, zero_);
            x_ = x;
        }
    }

    int width_;
    int height_;
    std::uint32_t zero_;
    const Palette& palette_;
    const IndexedPixels& indexed_;
    int x_ = 0;
    int y_ = 0;
    std::uint32_t* row_;
    Picture& picture_;
};

class RleDecoder {
  public:
    RleDecoder(const PixelLayout& layout, const IndexedPixels& indexed,
               std::span<const std::uint8_t> data, std::uint32_t zero, Picture& picture)
        : data_(data),
          pen_(layout, indexed, zero, picture),
          nibbles_(layout.compression == Compression::rle4) {}

    void run() {
        readCodes();
        pen_.finish();
    }

  private:
    void readCodes() {
        while (pen_.inside() && has(2)) {
            const std::uint8_t count = data_[at_++];
            const std::uint8_t value = data_[at_++];
            if (count > 0) {
                repeat(count, value);
            } else if (!escape(value)) {
                return;
            }
        }
    }

    bool has(std::size_t n) const { return n <= data_.size() - at_; }

    // An RLE4 byte holds two pixels, the left one in its high half.
    void repeat(int count, std::uint8_t value) {
        if (nibbles_) {
            pen_.run(count, value >> 4, value & 0x0F);
        } else {
            pen_.run(count, value, value);
        }
    }

    // Returns false when decoding ends here.
    bool escape(std::uint8_t code) {
        switch (code) {
            case endOfLine:
                pen_.nextLine();
                return true;
            case endOfBitmap:
                return false;
            case delta:
                return moveBy();
            default:
                return literal(code);
        }
    }

    bool moveBy() {
        if (!has(2)) {
            return false;
        }
        const int dx = data_[at_++];
        const int dy = data_[at_++];
        pen_.move(dx, dy);
        return true;
    }

    // Literal pixels are padded to a whole 16-bit word.
    bool literal(int count) {
        const std::size_t bytes = nibbles_ ? (static_cast<std::size_t>(count) + 1) / 2 : count;
        const auto source = data_.subspan(at_, std::min(bytes, data_.size() - at_));
        const std::size_t present = nibbles_ ? source.size() * 2 : source.size();
        const int shown = static_cast<int>(std::min<std::size_t>(count, present));
        pen_.literal(source, shown, nibbles_ ? 4 : 8);
        const std::size_t padded = bytes + bytes % 2;
        if (!has(padded)) {
            return false;
        }
        at_ += padded;
        return true;
    }

    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
    Pen pen_;
    bool nibbles_;
};

// Fills a picture of the layout's size.
inline void decodeCodes(const PixelLayout& layout, const IndexedPixels& indexed,
                        std::span<const std::uint8_t> data, std::uint32_t zero, Picture& picture) {
    RleDecoder(layout, indexed, data, zero, picture).run();
}

}  // namespace
}  // namespace ui::bitmap::rle
