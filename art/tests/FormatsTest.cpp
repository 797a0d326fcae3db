/*
 * Checks the BMP, ICO and PNG encoders by reading their output back byte by byte. Small pictures
 * with a few marked pixels go in, and the tests compare header fields, offsets and pixel data with
 * values worked out by hand. The PNG tests share a path: chunksOf splits the file and checks each
 * checksum, then inflated unpacks the image data for comparison with the source pixels. The ICO
 * test for the largest size uses that path on the PNG embedded in the icon.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BmpWriter.h"
#include "IcoWriter.h"
#include "PngWriter.h"

namespace art {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The top byte is cast before its shift because a byte promotes to int, where 0x80 << 24 would not
// fit; the lower three do fit.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint32_t be32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Red and green carry the index while blue stays 7, so swapped channels show and each entry can be
// told apart. Holds for n up to 256, beyond which the cast wraps.
std::vector<Colour> greys(int n) {
    std::vector<Colour> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 7});
    }
    return out;
}

// 3 pixels wide: 4-bit rows need padding to 4 bytes, and the first pixel goes in
// the high nibble.
TEST(BmpWriter, FourBitRowsArePackedPaddedAndBottomUp) {
    IndexedPicture c(3, 2, 0);
    c.set(0, 0, 8);  // top-left
    c.set(2, 1, 5);  // bottom-right
    const Bytes bmp = encodeBmp(c, greys(9), 4);
    // File header, info header and 9 colours of 4 bytes: 90 bytes. Each row of 3 pixels takes 2
    // bytes and is padded to 4.
    const std::size_t pixels = 14 + 40 + 9 * 4;
    ASSERT_EQ(bmp.size(), pixels + 2 * 4);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(le32(bmp, 2), bmp.size());
    EXPECT_EQ(le32(bmp, 10), pixels);
    EXPECT_EQ(le32(bmp, 14), 40u);
    EXPECT_EQ(le32(bmp, 22), 2u);  // positive height: bottom-up
    EXPECT_EQ(bmp[28], 4);
    EXPECT_EQ(le32(bmp, 30), 0u);
    EXPECT_EQ(le32(bmp, 46), 9u);
    EXPECT_EQ(bmp[54 + 8 * 4], 7);  // colour table is blue, green, red, 0
    EXPECT_EQ(bmp[54 + 8 * 4 + 2], 8);
    // Pixel 2 is the high nibble of the second byte, hence 0x50 there; the bottom row comes first
    // in the file.
    const Bytes bottomRow{0x00, 0x50, 0, 0};
    const Bytes topRow{0x80, 0x00, 0, 0};
    EXPECT_EQ(Bytes(bmp.begin() + pixels, bmp.begin() + pixels + 4), bottomRow);
    EXPECT_EQ(Bytes(bmp.begin() + pixels + 4, bmp.end()), topRow);
}

TEST(BmpWriter, RejectsColoursTheDepthCannotHold) {
    // Here the table is too long: 4 bits reach 16 colours, not 17.
    EXPECT_THROW(encodeBmp(IndexedPicture(1, 1, 0), greys(17), 4), std::invalid_argument);
    // Here the table fits, but the pixel holds index 16 and the highest that 4 bits can store is
    // 15.
    EXPECT_THROW(encodeBmp(IndexedPicture(1, 1, 16), greys(16), 4), std::invalid_argument);
}

TEST(IcoWriter, MasksTheTransparentColourAndBlackensIt) {
    IndexedPicture c(48, 48, 3);
    c.set(0, 47, 0);  // bottom-left, the first pixel stored
    c.set(9, 47, 0);
    const Bytes ico = encodeIco({c}, greys(4), 0);
    EXPECT_EQ(ico[2], 1);
    EXPECT_EQ(ico[4], 1);
    EXPECT_EQ(ico[6], 48);
    EXPECT_EQ(ico[7], 48);
    // The image follows the 6-byte header and a single 16-byte directory entry, so it starts at
    // 22.
    EXPECT_EQ(le32(ico, 14), ico.size() - 22);
    EXPECT_EQ(le32(ico, 18), 22u);
    const std::size_t dib = 22;
    EXPECT_EQ(le32(ico, dib + 8), 96u);  // colour rows and mask rows
    EXPECT_EQ(ico[dib + 14], 8);
    const std::size_t table = dib + 40;
    // Colour 0 was given as {0, 0, 7}, so this would read 7 had the encoder copied it unchanged.
    EXPECT_EQ(le32(ico, table), 0u);                   // transparent entry made black
    EXPECT_EQ(le32(ico, table + 3 * 4), 0x00030307u);  // others as given
    // The table has 256 entries however few colours are given. A mask row is 48 bits, or 6 bytes,
    // padded to 8.
    const std::size_t mask = table + 256 * 4 + 48 * 48;
    ASSERT_EQ(ico.size(), mask + 48 * 8);
    // Mask bits run from the high end: column 0 is 0x80 of the first byte, column 9 is 0x40 of the
    // second. The next row up has no transparent pixel.
    EXPECT_EQ(ico[mask], 0x80);
    EXPECT_EQ(ico[mask + 1], 0x40);
    EXPECT_EQ(ico[mask + 8], 0x00);
}

// Each directory entry must point at its own image, one after the other; a 16 px mask
// row is padded to four bytes like any other row.
TEST(IcoWriter, DirectoryPointsAtEachImageInTurn) {
    const Bytes ico =
        encodeIco({IndexedPicture(16, 16, 1), IndexedPicture(32, 32, 1)}, greys(2), 0);
    ASSERT_EQ(ico[4], 2);
    // Header, colour table, pixels and mask: 1384 bytes, and 2216 for the larger one. With two
    // directory entries the images start at 38 and 1422.
    const std::size_t small = 40 + 256 * 4 + 16 * 16 + 16 * 4;
    const std::size_t large = 40 + 256 * 4 + 32 * 32 + 32 * 4;
    EXPECT_EQ(ico[6], 16);
    EXPECT_EQ(le32(ico, 6 + 8), small);
    EXPECT_EQ(le32(ico, 6 + 12), 38u);
    EXPECT_EQ(ico[22], 32);
    EXPECT_EQ(le32(ico, 22 + 8), large);
    EXPECT_EQ(le32(ico, 22 + 12), 38u + small);
    EXPECT_EQ(ico.size(), 38u + small + large);
    EXPECT_EQ(le32(ico, 38 + small + 4), 32u);  // the second image's header: its width
}

struct PngChunk {
    std::string type;
    Bytes data;
};

// Starts after the 8-byte signature and steps by 12 + length, for the length, type and checksum
// fields around the data. The checksum covers type and data but not the length. EXPECT is used
// since ASSERT cannot return from a function with a result.
std::vector<PngChunk> chunksOf(const Bytes& png) {
    std::vector<PngChunk> chunks;
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t len = be32(png, at);
        const Bytes typed(png.begin() + at + 4, png.begin() + at + 8 + len);
        EXPECT_EQ(be32(png, at + 8 + len),
                  ::crc32(0, typed.data(), static_cast<uInt>(typed.size())));
        chunks.push_back(
            {std::string(typed.begin(), typed.begin() + 4), Bytes(typed.begin() + 4, typed.end())});
        at += 12 + len;
    }
    return chunks;
}

Bytes inflated(const Bytes& z, std::size_t size) {
    // The spare byte exposes data that is too long: one byte extra changes the returned length,
    // and more than that makes uncompress fail.
    Bytes out(size + 1);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, z.data(), static_cast<uLong>(z.size())), Z_OK);
    out.resize(length);
    return out;
}

// A picture whose rows differ, so a row swapped, shifted or lost shows.
TEST(PngWriter, RoundTripsThroughInflate) {
    // Wider than 255, so the width needs two bytes in the header: 300 = 1 × 256 + 44.
    IndexedPicture c(300, 200, 1);
    for (int y = 0; y < 200; ++y) {
        c.set(y % 300, y, 2);
    }
    c.set(299, 199, 0);
    const Bytes png = encodePng(c, greys(3), 1);
    const auto chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 5u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 1, 44, 0, 0, 0, 200, 8, 3, 0, 0, 0}));
    EXPECT_EQ(chunks[1].data.size(), 9u);
    EXPECT_EQ(chunks[2].type, "tRNS");
    // Colour 0 is opaque and colour 1 see-through. The list stops there, and PNG takes colours
    // beyond it as opaque.
    EXPECT_EQ(chunks[2].data, (Bytes{255, 0}));
    EXPECT_EQ(chunks[3].type, "IDAT");
    EXPECT_EQ(chunks[4].type, "IEND");
    // Each row is one filter byte followed by 300 indices.
    const Bytes raw = inflated(chunks[3].data, 301u * 200u);
    ASSERT_EQ(raw.size(), 301u * 200u);
    for (int y = 0; y < 200; ++y) {
        const auto row = raw.begin() + y * 301;
        ASSERT_EQ(row[0], 0) << "row " << y << " has a filter";
        for (int x = 0; x < 300; ++x) {
            ASSERT_EQ(row[1 + x], c.at(x, y)) << "pixel " << x << ", " << y;
        }
    }
}

// Windows reads a 256 px image only as a PNG of red, green, blue and alpha, with no mask,
// and finds it by the directory alone.
TEST(IcoWriter, StoresTheLargestImageAsAnRgbaPng) {
    IndexedPicture large(256, 256, 2);
    large.set(0, 0, 0);
    large.set(255, 255, 1);
    const Bytes ico = encodeIco({IndexedPicture(16, 16, 1), large}, greys(3), 0);
    ASSERT_EQ(ico[4], 2);
    // The second directory entry, after the 6-byte header and the first entry of 16.
    const std::size_t entry = 6 + 16;
    EXPECT_EQ(ico[entry], 0);  // 256 px is written as 0
    EXPECT_EQ(ico[entry + 1], 0);
    EXPECT_EQ(ico[entry + 6], 32);
    const std::size_t offset = le32(ico, entry + 12);
    EXPECT_EQ(offset, le32(ico, 6 + 12) + le32(ico, 6 + 8));
    ASSERT_EQ(offset + le32(ico, entry + 8), ico.size());

    const Bytes png(ico.begin() + static_cast<std::ptrdiff_t>(offset), ico.end());
    ASSERT_EQ(Bytes(png.begin(), png.begin() + 8),
              (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const auto chunks = chunksOf(png);
    // Just IHDR, IDAT and IEND: with colours spelled out there is no palette or transparency
    // chunk.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 1, 0, 0, 0, 1, 0, 8, 6, 0, 0, 0}));
    ASSERT_EQ(chunks[1].type, "IDAT");
    const std::size_t rowBytes = 1 + 256 * 4;
    const Bytes raw = inflated(chunks[1].data, 256 * rowBytes);
    ASSERT_EQ(raw.size(), 256 * rowBytes);
    // The filter byte, then the transparent pixel as four zeros, then colour 2 as 2, 2, 7 and full
    // alpha.
    EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 9), (Bytes{0, 0, 0, 0, 0, 2, 2, 7, 255}));
    EXPECT_EQ(Bytes(raw.end() - 4, raw.end()), (Bytes{1, 1, 7, 255}));
    EXPECT_EQ(raw[255 * rowBytes], 0);
}

}  // namespace
}  // namespace art
