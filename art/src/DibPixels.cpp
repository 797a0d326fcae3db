/*
 * Serialises the pieces of a device-independent bitmap into a ByteWriter: header, colour table,
 * then pixel rows, an order the callers must keep. One function gives the row length for both the
 * header's size field and the rows themselves.
 */
#include "DibPixels.h"

#include <stdexcept>

namespace art {

std::uint32_t dibRowBytes(int width, int bitsPerPixel) {
    const std::uint32_t bits = static_cast<std::uint32_t>(width) * bitsPerPixel;
    // Rounds up to whole 32-bit words: 9 pixels at 4 bits are 36 bits, so (36 + 31) / 32 = 2
    // words, 8 bytes.
    return (bits + 31) / 32 * 4;
}

void writeInfoHeader(ByteWriter& out, const IndexedPicture& picture, int bitsPerPixel,
                     int heightField, std::uint32_t coloursUsed) {
    const std::uint32_t pixelsPerMetre = 2835;  // 72 dots per inch
    out.le32(40);
    out.le32(static_cast<std::uint32_t>(picture.width()));
    out.le32(static_cast<std::uint32_t>(heightField));
    out.le16(1);
    out.le16(static_cast<std::uint32_t>(bitsPerPixel));
    out.le32(0);
    // Counts the picture's real rows, even where heightField is larger, as it is for icons.
    out.le32(dibRowBytes(picture.width(), bitsPerPixel) *
             static_cast<std::uint32_t>(picture.height()));
    out.le32(pixelsPerMetre);
    out.le32(pixelsPerMetre);
    out.le32(coloursUsed);
    out.le32(0);
}

void writeColourTable(ByteWriter& out, const std::vector<Colour>& colours) {
    for (const Colour& c : colours) {
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
}

void writeIndexedRows(ByteWriter& out, const IndexedPicture& picture, int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8) {
        throw std::invalid_argument("only 4- and 8-bit rows are written");
    }
    const std::uint32_t rowBytes = dibRowBytes(picture.width(), bitsPerPixel);
    const int perByte = 8 / bitsPerPixel;
    for (int y = picture.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t c = picture.at(x, y);
            if (c >> bitsPerPixel != 0) {
                throw std::invalid_argument("colour index too large for the bit depth");
            }
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0; at 8 bits the shift is 0.
            const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
            row[static_cast<std::size_t>(x / perByte)] |= static_cast<std::uint8_t>(c << shift);
        }
        out.append(row);
    }
}

}  // namespace art
