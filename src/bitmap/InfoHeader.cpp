/*
 * Reads the info header as the file states it, then turns it into a layout once its values have
 * passed the checks. readInfoHeader rejects only a size it does not know, so a header it returns
 * may still hold any width, depth or compression. checkedLayout judges those, and its order
 * counts: the dimensions are checked before they go into the byte count that limits how much pixel
 * data is used.
 */
#include "bitmap/InfoHeader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "bitmap/Limits.h"
#include "seam/Errors.h"

namespace ui::bitmap {
namespace {

constexpr std::size_t at = fileHeaderSize;
constexpr std::uint32_t firstSizeWithMasks = 52;

bool knownSize(std::uint32_t size) {
    constexpr std::array sizes{coreHeaderSize, infoHeaderSize, 52u, 56u, 108u, 124u};
    return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

bool knownDepth(int bits) {
    constexpr std::array depths{1, 4, 8, 16, 24, 32};
    return std::find(depths.begin(), depths.end(), bits) != depths.end();
}

bool depthFitsCompression(int bits, std::uint32_t compression) {
    // The enum has a fixed underlying type, so casting any number from the file is well defined;
    // one that matches no case falls through to false.
    switch (static_cast<Compression>(compression)) {
        case Compression::none:
            return true;
        case Compression::rle8:
            return bits == 8;
        case Compression::rle4:
            return bits == 4;
        case Compression::bitFields:
            return bits == 16 || bits == 32;
    }
    return false;
}

// Rows are padded to whole 32-bit words.
std::int64_t rowStride(std::int64_t width, int bitsPerPixel) {
    // Rounds up to whole words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so 16
    // bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

std::size_t pixelBytesFor(std::int64_t width, std::int64_t height, const InfoHeader& header) {
    if (static_cast<Compression>(header.compression) == Compression::rle8 ||
        static_cast<Compression>(header.compression) == Compression::rle4) {
        // For 10 by 2 pixels: 2 * 10 * 2 + 2 * 3 = 46 bytes.
        return static_cast<std::size_t>(rleMaxBytesPerPixel * width * height +
                                        rleMarkerBytes * (height + 1));
    }
    return static_cast<std::size_t>(rowStride(width, header.bitsPerPixel) * height);
}

void checkDimensions(std::int64_t width, std::int64_t height) {
    // Both are at most 2^31, so the product stays inside 64 bits.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide ||
        width * height > maxPixelCount) {
        throw InvalidBitmap();
    }
}

}  // namespace

InfoHeader readInfoHeader(const HeaderBytes& bytes) {
    InfoHeader header;
    header.size = bytes.u32(at);
    if (!knownSize(header.size)) {
        throw InvalidBitmap();
    }
    // The whole stated size must be there, even the bytes no field below is read from.
    bytes.require(at, header.size);
    if (header.core()) {
        // These fields are 16 bits and unsigned, so such a bitmap is never top-down; compression
        // and colour count keep their zeros, meaning uncompressed and a full table.
        header.width = bytes.u16(at + 4);
        header.height = bytes.u16(at + 6);
        header.planes = bytes.u16(at + 8);
        header.bitsPerPixel = bytes.u16(at + 10);
        return header;
    }
    header.width = bytes.i32(at + 4);
    header.height = bytes.i32(at + 8);
    header.planes = bytes.u16(at + 12);
    header.bitsPerPixel = bytes.u16(at + 14);
    header.compression = bytes.u32(at + 16);
    header.coloursUsed = bytes.u32(at + 32);
    if (header.size >= firstSizeWithMasks) {
        header.masksInside = true;
        header.masks = {bytes.u32(at + 40), bytes.u32(at + 44), bytes.u32(at + 48)};
    }
    return header;
}

PixelLayout checkedLayout(const InfoHeader& header) {
    const int bits = header.bitsPerPixel;
    if (header.planes != 1 || !knownDepth(bits) ||
        !depthFitsCompression(bits, header.compression)) {
        throw InvalidBitmap();
    }
    // A negative height means rows run top-down; the most negative one has no positive.
    if (header.height == std::numeric_limits<std::int32_t>::min()) {
        throw InvalidBitmap();
    }
    const bool topDown = header.height < 0;
    const std::int64_t width = header.width;
    // Widened before the sign changes, so the negation happens in 64 bits.
    const std::int64_t height = topDown ? -std::int64_t{header.height} : header.height;
    checkDimensions(width, height);

    const auto compression = static_cast<Compression>(header.compression);
    const bool rle = compression == Compression::rle8 || compression == Compression::rle4;
    // Run-length data is always stored bottom-up.
    if (topDown && rle) {
        throw InvalidBitmap();
    }

    PixelLayout layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.topDown = topDown;
    layout.bitsPerPixel = bits;
    layout.compression = compression;
    layout.pixelBytes = pixelBytesFor(width, height, header);
    return layout;
}

}  // namespace ui::bitmap
