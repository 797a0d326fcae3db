#include <gtest/gtest.h>

#include "BitmapBuilder.h"
#include "PictureMatchers.h"
#include "bitmap/BitmapReader.h"

// Rows long enough for the reader's fast paths (up to 64 pixels per step) and an odd width
// for the pixels after them, checked pixel by pixel against what each depth's rule gives.
// Every row differs, so a row put in the wrong place shows.
namespace bitmaptest {
namespace {

constexpr int width = 137;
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

// A channel of eight bits or more keeps its top eight; a narrower one is stretched to full
// intensity.
std::uint32_t channel(std::uint32_t raw, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    const int bits = std::bit_width(top);
    const std::uint32_t value = (raw & mask) >> shift;
    return bits >= 8 ? value >> (bits - 8) : (value * 255 + top / 2) / top;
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
    if (bits == 32 && d.masks.empty()) {
        return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    std::uint32_t raw = 0;
    for (int i = 0; i < bits / 8; ++i) {
        raw |= std::uint32_t{p[i]} << (8 * i);
    }
    return channel(raw, d.masks[0]) << 16 | channel(raw, d.masks[1]) << 8 |
           channel(raw, d.masks[2]);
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

ui::PixelBuffer expectedPixels(const Depth& d, const TestBitmap& b) {
    ui::PixelBuffer expected;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            expected.push_back(expectedPixel(d, b, x, y));
        }
    }
    return expected;
}

class WideRows : public testing::TestWithParam<Depth> {};

TEST_P(WideRows, EveryPixelFollowsItsDepthsRule) {
    const TestBitmap b = wideBitmap(GetParam());
    EXPECT_EQ(ui::decodeBitmap(b.bytes()).pixels, expectedPixels(GetParam(), b));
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
                    Depth{"SixteenBitFiveSixFive", 16, {0xF800, 0x07E0, 0x001F}},
                    Depth{"SixteenBitFourFourFour", 16, {0x0F00, 0x00F0, 0x000F}},
                    Depth{"SixteenBitEightBitRed", 16, {0xFF00, 0x00F0, 0x000F}},
                    Depth{"ThirtyTwoBitTenBitChannels", 32, {0x3FF00000, 0x000FFC00, 0x000003FF}}),
    [](const auto& info) { return info.param.name; });

// The same rows run-length encoded, each row one literal: an encoder writes a row without
// repeats that way.
std::vector<std::uint8_t> literalRows(const TestBitmap& plain) {
    const int bits = plain.bitsPerPixel;
    const std::size_t stride = plain.pixels.size() / height;
    const std::size_t packed = (static_cast<std::size_t>(width) * bits + 7) / 8;
    TestBitmap encoded = plain;
    encoded.compression = bits == 8 ? 1 : 2;
    encoded.pixels.clear();
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        const auto row = plain.pixels.begin() + static_cast<std::ptrdiff_t>(fileRow * stride);
        encoded.pixels.insert(encoded.pixels.end(), {0, static_cast<std::uint8_t>(width)});
        encoded.pixels.insert(encoded.pixels.end(), row, row + static_cast<std::ptrdiff_t>(packed));
        if (packed % 2 != 0) {
            encoded.pixels.push_back(0);
        }
        encoded.pixels.insert(encoded.pixels.end(), {0, 0});
    }
    encoded.pixels.insert(encoded.pixels.end(), {0, 1});
    return encoded.bytes();
}

class WideRunLengthRows : public testing::TestWithParam<Depth> {};

TEST_P(WideRunLengthRows, LiteralsFollowTheColourTable) {
    const TestBitmap plain = wideBitmap(GetParam());
    EXPECT_EQ(ui::decodeBitmap(literalRows(plain)).pixels, expectedPixels(GetParam(), plain));
}

INSTANTIATE_TEST_SUITE_P(Depths, WideRunLengthRows,
                         testing::Values(Depth{"RunLength8", 8, {}}, Depth{"RunLength4", 4, {}}),
                         [](const auto& info) { return info.param.name; });

// Runs of every length from one up, at every place along a wide row, the last one reaching
// past the row's end, where it is cut off: each run's pixels, and no others, take its colours
// (an RLE4 run alternates between the two in its byte).
TEST_P(WideRunLengthRows, RunsOfEveryLengthFillTheirPixels) {
    const int bits = GetParam().bitsPerPixel;
    TestBitmap encoded = wideBitmap(GetParam());
    encoded.compression = bits == 8 ? 1 : 2;
    encoded.pixels.clear();
    ui::PixelBuffer expected(static_cast<std::size_t>(width) * height);
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        const int y = height - 1 - fileRow;
        int x = 0;
        for (int length = 1 + fileRow; x < width; ++length) {
            const auto value = static_cast<std::uint8_t>(length * 37 + fileRow);
            encoded.pixels.insert(encoded.pixels.end(), {static_cast<std::uint8_t>(length), value});
            for (int i = 0; i < length && x < width; ++i, ++x) {
                const int index = bits == 8 ? value : i % 2 == 0 ? value >> 4 : value & 0x0F;
                expected[static_cast<std::size_t>(y) * width + x] = encoded.palette[index];
            }
        }
        encoded.pixels.insert(encoded.pixels.end(), {0, 0});
    }
    encoded.pixels.insert(encoded.pixels.end(), {0, 1});
    EXPECT_EQ(ui::decodeBitmap(encoded.bytes()).pixels, expected);
}

}  // namespace
}  // namespace bitmaptest
