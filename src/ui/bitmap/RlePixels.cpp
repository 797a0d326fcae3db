#include <algorithm>
#include <cstddef>

#include "ui/bitmap/PixelDecoders.h"

namespace ui::bitmap {
namespace {

// Second byte of an escape (a first byte of zero); any larger value starts a literal.
constexpr std::uint8_t endOfLine = 0;
constexpr std::uint8_t endOfBitmap = 1;
constexpr std::uint8_t delta = 2;

// Where the next pixel goes. Codes that reach past the right edge are cut off there and
// never wrap into the next row; a code that moves above the top row ends the bitmap.
class Pen {
  public:
    Pen(const Layout& layout, Picture& picture) : layout_(layout), picture_(picture) {}

    bool inside() const { return y_ < layout_.height; }

    // How many of the next `count` pixels still fit on the line, and where they go.
    int room(int count) const { return std::min(count, layout_.width - x_); }
    std::uint32_t* here() {
        const int row = layout_.height - 1 - y_;
        return picture_.pixels.data() + static_cast<std::size_t>(row) * layout_.width + x_;
    }

    // A run of `count` pixels that alternate between two colours (the same one in RLE8).
    void run(int count, std::uint8_t first, std::uint8_t second) {
        const int n = room(count);
        std::uint32_t* out = here();
        const std::uint32_t colours[2] = {layout_.palette[first], layout_.palette[second]};
        if (first == second) {
            std::fill_n(out, n, colours[0]);
        } else {
            for (int i = 0; i < n; ++i) {
                out[i] = colours[i % 2];
            }
        }
        x_ += n;
    }

    // Literal pixels, `perByte` to a byte, the leftmost in the highest bits.
    void literal(std::span<const std::uint8_t> source, int count, bool nibbles) {
        const int n = room(count);
        std::uint32_t* out = here();
        for (int i = 0; i < n; ++i) {
            const std::uint8_t byte = source[nibbles ? i / 2 : i];
            out[i] = layout_.palette[nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte];
        }
        x_ += n;
    }

    void nextLine() {
        x_ = 0;
        ++y_;
    }

    void move(int dx, int dy) {
        x_ = std::min(x_ + dx, layout_.width);
        y_ += dy;
    }

  private:
    const Layout& layout_;
    Picture& picture_;
    int x_ = 0;
    int y_ = 0;  // counted from the bottom row, as the data is
};

class RleDecoder {
  public:
    RleDecoder(const Layout& layout, std::span<const std::uint8_t> data, Picture& picture)
        : data_(data), pen_(layout, picture), nibbles_(layout.compression == Compression::rle4) {}

    void run() {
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

  private:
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
        pen_.literal(source, shown, nibbles_);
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

}  // namespace

void decodeRlePixels(const Layout& layout, std::span<const std::uint8_t> data, Picture& picture) {
    RleDecoder(layout, data, picture).run();
}

}  // namespace ui::bitmap
