#include <gtest/gtest.h>

#include "BitmapBuilder.h"
#include "PictureMatchers.h"
#include "ui/bitmap/BitmapReader.h"

// Rows long enough for the reader's fast paths (whole bytes of small pixels, several pixels
// per load) and an odd width for the pixels after them, checked pixel by pixel against
// what each depth's rule gives. Every row differs, so a row put in the wrong place shows.
namespace bitmaptest {
namespace {

constexpr int width = 37;
constexpr int height = 3;

struct Depth {
    std::string name;
    int bitsPerPixel;
    std::vector<std::uint32_t> masks;  // bit-field compression when given
};

void PrintTo(const Depth& d, std::ostream* out) {
    *out << d.name;
}

std::uint8_t byteAt(int x, int y, int i) {
    return static_cast<std::uint8_t>(x * 37 + y * 101 + i * 59);
}

std::uint32_t stretched(std::uint32_t raw, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    return (((raw & mask) >> shift) * 255 + top / 2) / top;
}

// The colour of pixel (x, y), counted from the top, as the bitmap's rules give it.
std::uint32_t expectedPixel(const Depth& d, const TestBitmap& b, int x, int y) {
    const int fileRow = height - 1 - y;
    const int bits = d.bitsPerPixel;
    const int stride = (width * bits + 31) / 32 * 4;
    const auto* row = &b.pixels[static_cast<std::size_t>(fileRow) * stride];
    if (bits <= 8) {
        const int bit = x * bits;
        return b.palette[(row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1)];
    }
    const auto* p = row + x * bits / 8;
    if (bits == 24) {
        return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    if (bits == 32) {
        return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    const std::uint32_t raw = p[0] | std::uint32_t{p[1]} << 8;
    return stretched(raw, d.masks[0]) << 16 | stretched(raw, d.masks[1]) << 8 |
           stretched(raw, d.masks[2]);
}

TestBitmap wideBitmap(const Depth& d) {
    TestBitmap b;
    b.width = width;
    b.height = height;
    b.bitsPerPixel = static_cast<std::uint16_t>(d.bitsPerPixel);
    b.palette.clear();
    if (d.bitsPerPixel <= 8) {
        for (std::uint32_t i = 0; i < (1u << d.bitsPerPixel); ++i) {
            b.palette.push_back((0x010203u * (i + 1) ^ i << 20) & 0xFFFFFF);
        }
    }
    if (!d.masks.empty()) {
        b.compression = 3;
        b.masks = d.masks;
    }
    const int stride = (width * d.bitsPerPixel + 31) / 32 * 4;
    b.pixels.resize(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < stride; ++i) {
            b.pixels[static_cast<std::size_t>(y) * stride + i] = byteAt(i, y, 0);
        }
    }
    return b;
}

class WideRows : public testing::TestWithParam<Depth> {};

TEST_P(WideRows, EveryPixelFollowsItsDepthsRule) {
    const TestBitmap b = wideBitmap(GetParam());
    ui::PixelBuffer expected;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            expected.push_back(expectedPixel(GetParam(), b, x, y));
        }
    }
    const ui::Picture decoded = ui::decodeBitmap(b.bytes());
    EXPECT_EQ(decoded.pixels, expected);
}

// Cut inside the middle row: the bottom row whole, the middle one as far as whole pixels
// go, and everything after that at value zero.
TEST_P(WideRows, DataCutInsideARowKeepsWholePixelsOnly) {
    TestBitmap b = wideBitmap(GetParam());
    const int bits = GetParam().bitsPerPixel;
    const std::size_t stride = b.pixels.size() / height;
    const std::size_t kept = stride + stride / 2 + 1;
    const TestBitmap whole = b;
    b.pixels.resize(kept);
    const std::uint32_t zero = bits <= 8 ? b.palette[0] : 0;
    const int shownInMiddle =
        static_cast<int>((kept - stride) * 8 / static_cast<std::size_t>(bits));
    ui::PixelBuffer expected;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool reached = y == 2 || (y == 1 && x < shownInMiddle);
            expected.push_back(reached ? expectedPixel(GetParam(), whole, x, y) : zero);
        }
    }
    EXPECT_EQ(ui::decodeBitmap(b.bytes()).pixels, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, WideRows,
    testing::Values(Depth{"OneBit", 1, {}}, Depth{"FourBit", 4, {}}, Depth{"EightBit", 8, {}},
                    Depth{"TwentyFourBit", 24, {}}, Depth{"ThirtyTwoBit", 32, {}},
                    Depth{"SixteenBitFiveSixFive", 16, {0xF800, 0x07E0, 0x001F}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bitmaptest
