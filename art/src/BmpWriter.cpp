/*
 * Builds a whole bitmap file in memory: a 14-byte file header, then the info header, colour table
 * and pixel rows from the shared DIB helpers.
 */
#include "BmpWriter.h"

#include <stdexcept>

#include "ByteWriter.h"
#include "DibPixels.h"

namespace art {

std::vector<std::uint8_t> encodeBmp(const IndexedPicture& picture,
                                    const std::vector<Colour>& colours, int bitsPerPixel) {
    if (colours.size() > (1u << bitsPerPixel)) {
        throw std::invalid_argument("more colours than the bit depth holds");
    }
    const auto tableBytes = static_cast<std::uint32_t>(colours.size() * 4);
    // The table takes four bytes a colour, so 16 colours put the pixels at 14 + 40 + 64 = 118.
    const std::uint32_t pixelOffset = 14 + 40 + tableBytes;
    ByteWriter out;
    out.text("BM");
    out.le32(0);  // file size, patched below
    out.le32(0);
    out.le32(pixelOffset);
    writeInfoHeader(out, picture, bitsPerPixel, picture.height(),
                    static_cast<std::uint32_t>(colours.size()));
    writeColourTable(out, colours);
    writeIndexedRows(out, picture, bitsPerPixel);
    // The total is known only now; its field follows the two letters, at offset 2.
    out.patchLe32(2, static_cast<std::uint32_t>(out.size()));
    return out.bytes();
}

}  // namespace art
