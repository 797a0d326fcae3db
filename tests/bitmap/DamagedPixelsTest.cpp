/*
 * Checks that ui::decodeBitmap draws damaged pixel data as far as it reaches, at the full size the
 * header gives, instead of throwing. A case's lambda edits a default TestBitmap, the result is
 * serialised and decoded, and the outcome is compared with a picture listed top row first,
 * although the file stores the bottom row first unless the height is negative. A second table
 * feeds forged headers and measures the largest allocation made while decoding them. Two single
 * tests cover the extremes: no bytes at all, and the largest picture accepted.
 */
#include <gtest/gtest.h>

#include "AllocationWatch.h"
#include "BitmapBuilder.h"
#include "FailureText.h"
#include "PictureMatchers.h"
#include "bitmap/BitmapReader.h"

namespace bitmaptest {
namespace {

struct Damage {
    std::string name;
    std::vector<std::uint8_t> bytes;
    ui::Picture expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage;
// without it a failing case would print as raw object bytes.
void PrintTo(const Damage& c, std::ostream* out) {
    *out << c.name;
}

// A plain function pointer accepts only lambdas that capture nothing, so a case has to set what it
// needs on the bitmap itself.
std::vector<std::uint8_t> changed(void (*change)(TestBitmap&)) {
    TestBitmap bitmap;
    change(bitmap);
    return bitmap.bytes();
}

// The pixel data of `bitmap` cut to its first `kept` bytes.
std::vector<std::uint8_t> cut(void (*change)(TestBitmap&), std::size_t kept) {
    TestBitmap bitmap;
    change(bitmap);
    // Resized after the change, so `kept` counts within the case's own pixel data. A count above
    // that size would append zero bytes instead of cutting.
    bitmap.pixels.resize(kept);
    return bitmap.bytes();
}

// Replaces the palette as well: a case that wants other colours must set them after this call. In
// the codes below, index 0 is black, 1 white and 2 red.
void runLength8(TestBitmap& b) {
    b.compression = 1;
    b.palette = {black, white, red};
}

// Whatever the data did not reach keeps pixel value zero: the table's first colour in an
// indexed bitmap, black in any other.
const Damage damages[] = {
    {"PlainCutAfterBottomRow",
     cut(
         [](TestBitmap& b) {
             b.palette = {red, white};
         },
         4),
     picture(2, 2, {red, red, red, white})},
    {"FourBitCutInsideTheBottomRow",
     cut(
         [](TestBitmap& b) {
             b.bitsPerPixel = 4;
             // Three four-bit pixels fill a byte and a half, padded to a row of four bytes. The
             // one byte kept, 0x11, holds two pixels of index 1, so the bottom row is blue, blue,
             // then green from index 0.
             b.width = 3;
             b.palette = {green, blue};
             b.pixels = {0x11, 0x10, 0, 0, 0x11, 0x10, 0, 0};
         },
         1),
     picture(3, 2, {green, green, green, blue, blue, green})},
    {"OneBitWithNoPixelsAtAll",
     cut(
         [](TestBitmap& b) {
             b.bitsPerPixel = 1;
             b.palette = {blue, white};
         },
         0),
     twoColourPicture(2, 2, {blue, blue, blue, blue})},
    {"PlainCutInsideAPixel",
     cut(
         [](TestBitmap& b) {
             b.bitsPerPixel = 24;
             b.palette = {};
             // Five bytes hold one whole pixel, stored blue, green, red, hence 0x030201. The
             // second pixel has two of its three bytes and must stay black rather than be half
             // filled.
             b.pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
         },
         5),
     picture(2, 2, {black, black, 0x030201, black})},
    {"PixelsBeyondTheEndOfTheFile", changed([](TestBitmap& b) { b.pixelOffset = 0xFFFFFF00; }),
     picture(2, 2, {black, black, black, black})},
    {"RunLengthSkippedPixels", changed([](TestBitmap& b) {
         runLength8(b);
         b.palette = {green, white};
         // The delta 0, 2, 1, 0 moves one pixel right and no row up, the run 1, 1 draws one white
         // pixel there, and 0, 1 ends the bitmap.
         b.pixels = {0, 2, 1, 0, 1, 1, 0, 1};
     }),
     picture(2, 2, {green, green, green, white})},
    {"RunLengthSkipsAcrossRows", changed([](TestBitmap& b) {
         runLength8(b);
         b.width = 3;
         b.height = 4;
         b.palette = {green, white, red};
         // After the white pixel x is 1, so the delta leads to x 2 in the third row from the
         // bottom, which is the second row of the expected picture.
         b.pixels = {1, 1,        // one white pixel
                     0, 2, 1, 2,  // one pixel right, two rows up
                     1, 2,        // one red pixel
                     0, 0,        // end of line, into the top row
                     0, 1};       // end of bitmap before drawing it
     }),
     picture(3, 4,
             {green, green, green, green, green, red, green, green, green, white, green, green})},
    {"RunLengthCutInsideALiteral", changed([](TestBitmap& b) {
         runLength8(b);
         // The literal announces four pixels but only two follow; those two are still drawn.
         b.pixels = {0, 4, 1, 2};
     }),
     picture(2, 2, {black, black, white, red})},
    {"RunLengthCutInsideARun", changed([](TestBitmap& b) {
         runLength8(b);
         // A run length without its value byte draws nothing.
         b.pixels = {2};
     }),
     picture(2, 2, {black, black, black, black})},
    {"IndexBeyondTheTable", changed([](TestBitmap& b) { b.pixels = {201, 1, 0, 0, 1, 255, 0, 0}; }),
     picture(2, 2, {white, black, black, white})},
    {"RunLengthIndexBeyondTheTable", changed([](TestBitmap& b) {
         runLength8(b);
         // Index 10 lies past the three colours and draws black; decoding carries on with the next
         // row.
         b.pixels = {2, 10, 0, 0, 2, 1};
     }),
     picture(2, 2, {white, white, black, black})},

    // Codes that reach past the right edge are cut off there and never wrap. They sit in the
    // top row, where a spill would land on the row below, which is already drawn.
    {"RunPastTheRow", changed([](TestBitmap& b) {
         runLength8(b);
         // The run of five draws two pixels and loses three. The position stays past the edge, so
         // the white pixel after it is lost too.
         b.pixels = {2, 1, 0, 0, 5, 2, 1, 1};
     }),
     picture(2, 2, {red, red, white, white})},
    {"LiteralPastTheRow", changed([](TestBitmap& b) {
         runLength8(b);
         // The five literal bytes are followed by a padding byte, since literals fill an even
         // number of bytes. Only the first two, red and black, fit the row.
         b.pixels = {2, 1, 0, 0, 0, 5, 2, 0, 2, 2, 2, 0};
     }),
     picture(2, 2, {red, black, white, white})},
    {"DeltaPastTheRightEdge", changed([](TestBitmap& b) {
         runLength8(b);
         b.pixels = {2, 1, 0, 0, 0, 2, 3, 0, 2, 2};
     }),
     picture(2, 2, {black, black, white, white})},
    {"DeltaPastTheTop", changed([](TestBitmap& b) {
         runLength8(b);
         // The delta goes 200 rows up in a picture of two, so the run after it has no row to land
         // in.
         b.pixels = {2, 1, 0, 2, 0, 200, 2, 2};
     }),
     picture(2, 2, {black, black, white, white})},
    {"LinesPastTheTop", changed([](TestBitmap& b) {
         runLength8(b);
         b.pixels = {2, 1, 0, 0, 2, 2, 0, 0, 2, 1, 0, 0, 2, 1};
     }),
     picture(2, 2, {red, red, white, white})},
};

class DamagedPixels : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPixels, DecodeAsFarAsTheyGo) {
    EXPECT_EQ(ui::decodeBitmap(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, DamagedPixels, testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

TEST(Bitmap, ZeroBytesAreAnEmptyPicture) {
    const ui::Picture picture = ui::decodeBitmap({});
    EXPECT_TRUE(picture.empty());
    EXPECT_TRUE(picture.pixels.empty());
}

// A forged header must be turned away, or read, before memory is asked for on its word.
struct Forgery {
    std::string name;
    std::vector<std::uint8_t> bytes;
    // Must match what failureOf returns, including "no failure" for a header that still decodes.
    std::string failure;
};

void PrintTo(const Forgery& c, std::ostream* out) {
    *out << c.name;
}

const Forgery forgeries[] = {
    {"HugeDimensions", changed([](TestBitmap& b) {
         b.width = 100000;
         b.height = 100000;
     }),
     invalidBitmap},
    {"HugeColourCount", changed([](TestBitmap& b) { b.coloursUsed = 0x7FFFFFFF; }),
     streamReadError},
    {"OffsetBeyondTheFile", changed([](TestBitmap& b) { b.pixelOffset = 0xFFFFFFF0; }),
     "no failure"},
};

class ForgedHeader : public testing::TestWithParam<Forgery> {};

// The outcome is checked along with the allocation, so a header that is refused for the wrong
// reason cannot pass just by being cheap. The input bytes were built beforehand and do not count.
TEST_P(ForgedHeader, CostsNoLargeAllocation) {
    constexpr std::size_t small = 4096;
    std::string failure;
    const std::size_t largest = largestAllocationDuring(
        [&] { failure = failureOf([] { ui::decodeBitmap(GetParam().bytes); }); });
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_LT(largest, small);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, ForgedHeader, testing::ValuesIn(forgeries),
                         [](const auto& info) { return info.param.name; });

TEST(Bitmap, LargestAllowedPictureDecodes) {
    const ui::Picture picture = ui::decodeBitmap(changed([](TestBitmap& b) {
        b.width = 2048;
        // A negative height stores the top row first, so the single data byte lands at (0, 0) and
        // the opposite corner is never reached.
        b.height = -2048;
        b.pixels = {1};
    }));
    // Stops here on a wrong size, before pixels are looked up at coordinates the picture may not
    // have.
    ASSERT_EQ(picture.width, 2048);
    ASSERT_EQ(picture.height, 2048);
    EXPECT_EQ(picture.at(0, 0), white);
    EXPECT_EQ(picture.at(2047, 2047), black);
}

}  // namespace
}  // namespace bitmaptest
