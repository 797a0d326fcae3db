#include "bitmap/IndexedPixels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "bitmap/VectorPaths.h"

namespace ui::bitmap {
namespace {

// How many pixels are spread out at a time: their index bytes stay in the first-level cache.
constexpr int stretch = 512;

// `first` is even: the spread starts at a whole byte of `packed`.
void spreadNibbles(const std::uint8_t* packed, int first, int count, std::uint8_t* indices) {
    const std::uint8_t* in = packed + first / 2;
    for (int i = 0; i < count / 2; ++i) {
        indices[2 * i] = in[i] >> 4;
        indices[2 * i + 1] = in[i] & 0x0F;
    }
    if (count % 2 != 0) {
        indices[count - 1] = in[count / 2] >> 4;
    }
}

// Eight index bytes per load: fewer loads and stores than pixels, which is what bounds this
// loop.
inline void lookUpBytes(const Palette& palette, const std::uint8_t* indices, int count,
                        std::uint32_t* out) {
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, indices + x, sizeof eight);
        for (int i = 0; i < 8; ++i) {
            out[x + i] = palette[eight >> (8 * i) & 0xFF];
        }
    }
    for (; x < count; ++x) {
        out[x] = palette[indices[x]];
    }
}

}  // namespace

IndexedPixels::IndexedPixels(const Palette& palette)
    : palette_(palette),
      byteLookUp_(vectors::hasByteLookUp()),
      nibbleLookUp_(vectors::hasNibbleLookUp()) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        channels_[0][i] = static_cast<std::uint8_t>(palette[i]);
        channels_[1][i] = static_cast<std::uint8_t>(palette[i] >> 8);
        channels_[2][i] = static_cast<std::uint8_t>(palette[i] >> 16);
    }
    for (std::size_t half = 0; half < halfBytePixels_.size(); ++half) {
        for (std::size_t i = 0; i < 4; ++i) {
            halfBytePixels_[half][i] = palette[half >> (3 - i) & 1];
        }
    }
}

void IndexedPixels::decode(std::span<const std::uint8_t> packed, int bitsPerPixel, int count,
                           std::uint32_t* out) const {
    switch (bitsPerPixel) {
        case 8:
            return lookUp(packed.data(), count, out);
        case 4:
            return decodeNibbles(packed.data(), count, out);
        default:  // 1
            return decodeBits(packed.data(), count, out);
    }
}

void IndexedPixels::lookUp(const std::uint8_t* indices, int count, std::uint32_t* out) const {
    const int done =
        byteLookUp_ ? vectors::lookUpBytes(palette_, channels_, indices, count, out) : 0;
    lookUpBytes(palette_, indices + done, count - done, out + done);
}

// Each byte read once: the stores in between may, for all the compiler knows, change it.
void IndexedPixels::decodeBits(const std::uint8_t* packed, int count, std::uint32_t* out) const {
    const int bytes = count / 8;
    for (int i = 0; i < bytes; ++i) {
        const std::uint8_t eight = packed[i];
        std::memcpy(out + 8 * i, halfBytePixels_[eight >> 4].data(), 16);
        std::memcpy(out + 8 * i + 4, halfBytePixels_[eight & 0x0F].data(), 16);
    }
    for (int x = 8 * bytes; x < count; ++x) {
        out[x] = palette_[packed[x / 8] >> (7 - x % 8) & 1];
    }
}

void IndexedPixels::decodeNibbles(const std::uint8_t* packed, int count, std::uint32_t* out) const {
    const int done =
        nibbleLookUp_ ? vectors::lookUpNibbles(palette_, channels_, packed, count, out) : 0;
    std::uint8_t indices[stretch];
    for (int first = done; first < count; first += stretch) {
        const int n = std::min(stretch, count - first);
        spreadNibbles(packed, first, n, indices);
        lookUp(indices, n, out + first);
    }
}

}  // namespace ui::bitmap
