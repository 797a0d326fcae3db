/*
 * Checks that ui::decodeBitmap refuses files whose headers are cut short or invalid, and with
 * which error. Data that ends before the colour table is complete gives StreamReadError, while a
 * complete but unacceptable header gives InvalidBitmap. Several cases are wrong in both ways and
 * so pin the order of the checks: a part is read whole before its values are judged. Most cases
 * change one thing in a default TestBitmap, so that the fault named is the one that decides.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BitmapBuilder.h"
#include "FailureText.h"
#include "bitmap/BitmapReader.h"

namespace bitmaptest {
namespace {

struct Rejection {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string failure;
};

void PrintTo(const Rejection& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::uint8_t> changed(void (*change)(TestBitmap&)) {
    TestBitmap bitmap;
    change(bitmap);
    return bitmap.bytes();
}

// Takes its own copy to shorten. The count must not exceed the size, or resize would pad with
// zeros and the file would no longer be cut.
std::vector<std::uint8_t> firstBytes(std::size_t count, std::vector<std::uint8_t> bytes) {
    bytes.resize(count);
    return bytes;
}

// Cut points are sums of these sizes: 14 + 2 ends inside the four-byte header size field, 14 + 20
// inside the info header, and 14 + 40 + 6 halfway through the second four-byte mask or table
// entry.
constexpr std::size_t fileHeader = 14;
constexpr std::size_t infoHeader = 40;

const Rejection rejections[] = {
    // Cut short before the pixels: the file header, then the info header, masks and table.
    {"OneByte", {'B'}, streamReadError},
    {"EndsInsideFileHeader", firstBytes(13, TestBitmap{}.bytes()), streamReadError},
    {"EndsInsideFileHeaderEvenWithoutSignature",
     firstBytes(13, changed([](TestBitmap& b) { b.signature = "PK"; })), streamReadError},
    {"EndsBeforeHeaderSize", firstBytes(fileHeader + 2, TestBitmap{}.bytes()), streamReadError},
    {"EndsInsideInfoHeader", firstBytes(fileHeader + 20, TestBitmap{}.bytes()), streamReadError},
    {"EndsInsideHeaderThatIsAlsoWrong",
     firstBytes(fileHeader + 20, changed([](TestBitmap& b) { b.planes = 2; })), streamReadError},
    {"EndsInsideMasks", firstBytes(fileHeader + infoHeader + 6, changed([](TestBitmap& b) {
                                       // Masks follow the 40-byte header only with compression 3;
                                       // the palette is emptied so that nothing but masks comes
                                       // after it.
                                       b.bitsPerPixel = 16;
                                       b.compression = 3;
                                       b.masks = {0xF800, 0x07E0, 0x001F};
                                       b.palette = {};
                                   })),
     streamReadError},
    {"EndsInsideColourTable", firstBytes(fileHeader + infoHeader + 6, TestBitmap{}.bytes()),
     streamReadError},
    {"FullSizeTableMissing", changed([](TestBitmap& b) { b.coloursUsed = 0; }), streamReadError},
    {"ColourCountAboveTheDepthWithAShortTable", changed([](TestBitmap& b) { b.coloursUsed = 257; }),
     streamReadError},
    {"HugeColourCountWithAShortTable", changed([](TestBitmap& b) { b.coloursUsed = 0xFFFFFFFF; }),
     streamReadError},

    // Not a bitmap, or a header that is not a bitmap's.
    {"WrongSignature", changed([](TestBitmap& b) { b.signature = "MB"; }), invalidBitmap},
    {"UnknownHeaderSize", changed([](TestBitmap& b) { b.headerSize = 64; }), invalidBitmap},
    {"TwoPlanes", changed([](TestBitmap& b) { b.planes = 2; }), invalidBitmap},
    {"TwoBitsPerPixel", changed([](TestBitmap& b) { b.bitsPerPixel = 2; }), invalidBitmap},
    {"ZeroBitsPerPixel", changed([](TestBitmap& b) { b.bitsPerPixel = 0; }), invalidBitmap},
    {"UnknownCompression", changed([](TestBitmap& b) { b.compression = 4; }), invalidBitmap},
    {"RunLength8AtFourBits", changed([](TestBitmap& b) {
         // Compression 1 belongs to eight bits per pixel and 2 to four, so each is refused at the
         // other's depth.
         b.bitsPerPixel = 4;
         b.compression = 1;
     }),
     invalidBitmap},
    {"RunLength4AtEightBits", changed([](TestBitmap& b) { b.compression = 2; }), invalidBitmap},
    {"MasksAtTwentyFourBits", changed([](TestBitmap& b) {
         b.bitsPerPixel = 24;
         b.compression = 3;
         b.palette = {};
         // The masks are well formed and present, which leaves the depth as the reason for the
         // refusal.
         b.masks = {0xFF0000, 0xFF00, 0xFF};
     }),
     invalidBitmap},
    {"RunLengthTopDown", changed([](TestBitmap& b) {
         b.compression = 1;
         // A negative height means top row first, which is accepted for uncompressed pixels but
         // not together with run-length codes.
         b.height = -2;
     }),
     invalidBitmap},
    {"ZeroWidth", changed([](TestBitmap& b) { b.width = 0; }), invalidBitmap},
    {"NegativeWidth", changed([](TestBitmap& b) { b.width = -2; }), invalidBitmap},
    {"ZeroHeight", changed([](TestBitmap& b) { b.height = 0; }), invalidBitmap},
    {"HeightWithoutANegative",
     changed([](TestBitmap& b) { b.height = std::numeric_limits<std::int32_t>::min(); }),
     invalidBitmap},
    {"WidthAboveCap", changed([](TestBitmap& b) { b.width = 8193; }), invalidBitmap},
    {"TopDownHeightAboveCap", changed([](TestBitmap& b) { b.height = -8193; }), invalidBitmap},
    {"PixelCountAboveCap", changed([](TestBitmap& b) {
         // Neither side is too long by itself, but 2049 x 2048 is 4,196,352 pixels, one column
         // more than the 2048 x 2048 that still decodes.
         b.width = 2049;
         b.height = 2048;
     }),
     invalidBitmap},
    {"HugeDimensions", changed([](TestBitmap& b) {
         // The product, 10,000,000,000, does not fit in 32 bits.
         b.width = 100000;
         b.height = 100000;
     }),
     invalidBitmap},
    {"PixelsInsideTheHeaders", changed([](TestBitmap& b) { b.pixelOffset = fileHeader + 4; }),
     invalidBitmap},
};

class RejectedFile : public testing::TestWithParam<Rejection> {};

TEST_P(RejectedFile, FailsWithItsMessage) {
    // Type and text are compared as one string, and a file that decodes yields "no failure", which
    // matches neither expected error.
    EXPECT_EQ(failureOf([] { ui::decodeBitmap(GetParam().bytes); }), GetParam().failure);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bitmap, RejectedFile, testing::ValuesIn(rejections),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bitmaptest
