#pragma once

#include <string>
#include <vector>

#include "BitmapBuilder.h"
#include "PictureMatchers.h"

// One small bitmap of each form the reader accepts, with the picture it stands for. The
// tests check them; the fuzzer starts from them.
namespace bitmaptest {

struct Form {
    std::string name;
    TestBitmap bitmap;
    ui::Picture expected;
};

// A failing case is named, not dumped as bytes.
inline void PrintTo(const Form& c, std::ostream* out) {
    *out << c.name;
}

inline TestBitmap with(void (*change)(TestBitmap&)) {
    TestBitmap bitmap;
    change(bitmap);
    return bitmap;
}

// Rows are listed as the file stores them: bottom row first unless the height is negative.
inline const std::vector<Form> acceptedForms = {
    {"EightBitBottomUp", TestBitmap{}, picture(2, 2, {white, black, black, white})},
    {"EightBitTopDown", with([](TestBitmap& b) { b.height = -2; }),
     picture(2, 2, {black, white, white, black})},
    {"OneBit", with([](TestBitmap& b) {
         b.bitsPerPixel = 1;
         b.width = 3;
         b.palette = {red, blue};
         b.pixels = {0b1010'0000, 0, 0, 0, 0b0100'0000, 0, 0, 0};
     }),
     twoColourPicture(3, 2, {red, blue, red, blue, red, blue})},
    {"FourBitWithShortTable", with([](TestBitmap& b) {
         b.bitsPerPixel = 4;
         b.width = 3;
         b.height = 1;
         b.palette = {red, green, blue};
         b.pixels = {0x12, 0x00, 0, 0};
     }),
     picture(3, 1, {green, blue, red})},
    {"CoreHeaderWithThreeByteTable", with([](TestBitmap& b) {
         b.headerSize = 12;
         b.bitsPerPixel = 1;
         b.palette = {red, blue};
         b.pixels = {0b0100'0000, 0, 0, 0, 0b1000'0000, 0, 0, 0};
     }),
     twoColourPicture(2, 2, {blue, red, red, blue})},
    {"SixteenBitFiveFiveFive", with([](TestBitmap& b) {
         b.bitsPerPixel = 16;
         b.height = 1;
         b.palette = {};
         b.pixels = {0x00, 0x7C, 0xE0, 0x03};
     }),
     picture(2, 1, {red, green})},
    {"SixteenBitFiveSixFiveMasks", with([](TestBitmap& b) {
         b.bitsPerPixel = 16;
         b.height = 1;
         b.compression = 3;
         b.masks = {0xF800, 0x07E0, 0x001F};
         b.palette = {};
         b.pixels = {0x00, 0xF8, 0x00, 0x04};
     }),
     picture(2, 1, {red, 0x008200})},
    {"TwentyFourBit", with([](TestBitmap& b) {
         b.bitsPerPixel = 24;
         b.width = 1;
         b.palette = {};
         b.pixels = {0x11, 0x22, 0x33, 0, 0x44, 0x55, 0x66, 0};
     }),
     picture(1, 2, {0x665544, 0x332211})},
    {"ThirtyTwoBitIgnoresAlpha", with([](TestBitmap& b) {
         b.bitsPerPixel = 32;
         b.width = 1;
         b.height = 1;
         b.palette = {};
         b.pixels = {0x11, 0x22, 0x33, 0xFF};
     }),
     picture(1, 1, {0x332211})},
    {"ThirtyTwoBitMasksInsideLargestHeader", with([](TestBitmap& b) {
         b.headerSize = 124;
         b.bitsPerPixel = 32;
         b.width = 1;
         b.height = 1;
         b.compression = 3;
         b.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
         b.palette = {};
         b.pixels = {0x11, 0x22, 0x33, 0x44};
     }),
     picture(1, 1, {0x112233})},
    {"HeaderOf52Bytes", with([](TestBitmap& b) { b.headerSize = 52; }),
     picture(2, 2, {white, black, black, white})},
    {"HeaderOf56Bytes", with([](TestBitmap& b) { b.headerSize = 56; }),
     picture(2, 2, {white, black, black, white})},
    {"HeaderOf108Bytes", with([](TestBitmap& b) { b.headerSize = 108; }),
     picture(2, 2, {white, black, black, white})},
    {"PixelDataAfterAGap", with([](TestBitmap& b) { b.gap = 238; }),
     picture(2, 2, {white, black, black, white})},
    // Some writers leave the offset unset: the pixels follow the colour table.
    {"PixelOffsetZero", with([](TestBitmap& b) { b.pixelOffset = 0; }),
     picture(2, 2, {white, black, black, white})},
    {"PixelOffsetZeroAfterMasks", with([](TestBitmap& b) {
         b.bitsPerPixel = 16;
         b.height = 1;
         b.compression = 3;
         b.masks = {0xF800, 0x07E0, 0x001F};
         b.palette = {};
         b.pixelOffset = 0;
         b.pixels = {0x1F, 0x00, 0x00, 0xF8};
     }),
     picture(2, 1, {blue, red})},
    // Deeper bitmaps may carry a table too, which their pixels follow.
    {"PixelOffsetZeroAfterASixteenBitTable", with([](TestBitmap& b) {
         b.bitsPerPixel = 16;
         b.height = 1;
         b.palette = {0x111111, 0x222222};
         b.pixelOffset = 0;
         b.pixels = {0x00, 0x7C, 0xE0, 0x03};
     }),
     picture(2, 1, {red, green})},
    {"PixelOffsetZeroAfterATwentyFourBitTable", with([](TestBitmap& b) {
         b.bitsPerPixel = 24;
         b.height = 1;
         b.palette = {0x111111, 0x222222};
         b.pixelOffset = 0;
         b.pixels = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0};
     }),
     picture(2, 1, {red, green})},
    {"PixelOffsetZeroAfterMasksAndAThirtyTwoBitTable", with([](TestBitmap& b) {
         b.bitsPerPixel = 32;
         b.height = 1;
         b.compression = 3;
         b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
         b.palette = {0x111111, 0x222222, 0x333333};
         b.pixelOffset = 0;
         b.pixels = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};
     }),
     picture(2, 1, {red, blue})},
    // A colour count above what the depth can index reads the full table and no more.
    {"ColourCountAboveTheDepth", with([](TestBitmap& b) {
         b.bitsPerPixel = 1;
         b.palette = {red, blue};
         b.coloursUsed = 1000;
         b.pixels = {0b0100'0000, 0, 0, 0, 0b1000'0000, 0, 0, 0};
     }),
     twoColourPicture(2, 2, {blue, red, red, blue})},
    {"RunLength8", with([](TestBitmap& b) {
         b.width = 4;
         b.compression = 1;
         b.palette = {black, white, red};
         b.pixels = {1, 1, 0, 3, 0, 1, 0, 0,  // a run, then a padded literal
                     0, 0,                    // end of line
                     2, 2, 2, 1,              // two runs
                     0, 1};                   // end of bitmap
     }),
     picture(4, 2, {red, red, white, white, white, black, white, black})},
    {"RunLength4WithDelta", with([](TestBitmap& b) {
         b.bitsPerPixel = 4;
         b.width = 4;
         b.height = 3;
         b.compression = 2;
         b.palette = {black, white, red};
         b.pixels = {4, 0x12,              // a run of alternating halves
                     0, 0,                 // end of line
                     0, 2,    1,    1,     // skip the middle row, one pixel in
                     0, 3,    0x21, 0x20,  // a literal of three
                     0, 1};
     }),
     picture(4, 3, {black, red, white, red, black, black, black, black, white, red, white, red})},
};

}  // namespace bitmaptest
