#include "bitmap/Headers.h"

#include "bitmap/ChannelMasks.h"
#include "bitmap/ColourTable.h"
#include "bitmap/HeaderBytes.h"
#include "bitmap/InfoHeader.h"
#include "bitmap/Limits.h"
#include "seam/Errors.h"

namespace ui::bitmap {
namespace {

constexpr std::size_t pixelOffsetField = 10;
constexpr std::size_t separateMasksSize = 12;

void checkSignature(const HeaderBytes& bytes) {
    bytes.require(0, fileHeaderSize);
    if (bytes.u8(0) != 'B' || bytes.u8(1) != 'M') {
        throw InvalidBitmap();
    }
}

// Returns the offset just past the masks: a 40-byte header keeps them after itself.
std::size_t readMasks(const HeaderBytes& bytes, const InfoHeader& header, PixelLayout& layout) {
    std::size_t end = fileHeaderSize + header.size;
    if (layout.compression != Compression::bitFields) {
        layout.masks = defaultMasks(layout.bitsPerPixel);
    } else if (header.masksInside) {
        layout.masks = header.masks;
    } else {
        layout.masks = {bytes.u32(end), bytes.u32(end + 4), bytes.u32(end + 8)};
        end += separateMasksSize;
    }
    return end;
}

}  // namespace

PixelLayout readLayout(std::span<const std::uint8_t> headerBytes) {
    const HeaderBytes bytes(headerBytes);
    checkSignature(bytes);
    const InfoHeader header = readInfoHeader(bytes);
    PixelLayout layout = checkedLayout(header);
    const std::size_t tableStart = readMasks(bytes, header, layout);
    const std::size_t tableEnd = readColourTable(bytes, tableStart, header, layout.palette);

    // Pixel data may sit anywhere after the headers, even past the end of the file (then
    // there is none); inside the headers it cannot be. Some writers leave the offset at 0:
    // the pixels then follow the colour table, at any depth.
    layout.pixelOffset = bytes.u32(pixelOffsetField);
    if (layout.pixelOffset == 0) {
        layout.pixelOffset = tableEnd + passedOverTableSize(header);
    } else if (layout.pixelOffset < tableEnd) {
        throw InvalidBitmap();
    }
    return layout;
}

}  // namespace ui::bitmap
