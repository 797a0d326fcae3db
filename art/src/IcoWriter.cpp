/*
 * Packs several pictures that share one colour table into a single icon file. Each picture is
 * first encoded completely, as PNG or as a bitmap with a mask, because the directory at the front
 * must state each image's byte size and offset. The header, one directory entry per picture and
 * the encoded images are then written, entries and images in the same order.
 */
#include "IcoWriter.h"

#include <stdexcept>

#include "ByteWriter.h"
#include "DibPixels.h"
#include "PngWriter.h"

namespace art {

namespace {

// Windows draws a masked pixel as screen XOR colour, so the colour must be black.
std::vector<Colour> iconColourTable(std::vector<Colour> colours, std::uint8_t transparent) {
    // The info header gives 0 as its colour count, which at 8 bits means a full table, so the
    // table is padded to 256 entries; encodeIco has already rejected longer ones.
    colours.resize(256, Colour{0, 0, 0});
    colours[transparent] = Colour{0, 0, 0};
    return colours;
}

// Writes the one-bit mask, bottom row first like the colour rows, with a set bit for each
// transparent pixel.
void writeAndMask(ByteWriter& out, const IndexedPicture& picture, std::uint8_t transparent) {
    const std::uint32_t rowBytes = dibRowBytes(picture.width(), 1);
    for (int y = picture.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y) == transparent) {
                // The leftmost pixel is the top bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.append(row);
    }
}

constexpr int pngSize = 256;

std::vector<std::uint8_t> encodeBitmap(const IndexedPicture& picture,
                                       const std::vector<Colour>& colours,
                                       std::uint8_t transparent) {
    ByteWriter image;
    // An icon's header counts the rows of the colour image and of the mask together.
    writeInfoHeader(image, picture, 8, picture.height() * 2, 0);
    // writeInfoHeader counted only the colour rows, so the image size at offset 20 is replaced by
    // that of both parts: at 48 × 48, (48 + 8) × 48 = 2688.
    image.patchLe32(20, static_cast<std::uint32_t>(
                            (dibRowBytes(picture.width(), 8) + dibRowBytes(picture.width(), 1)) *
                            static_cast<std::uint32_t>(picture.height())));
    writeColourTable(image, iconColourTable(colours, transparent));
    writeIndexedRows(image, picture, 8);
    writeAndMask(image, picture, transparent);
    return image.bytes();
}

struct StoredImage {
    std::vector<std::uint8_t> bytes;
    std::uint16_t bitsPerPixel;
};

StoredImage storedImage(const IndexedPicture& picture, const std::vector<Colour>& colours,
                        std::uint8_t transparent) {
    if (picture.width() == pngSize) {
        return {encodeRgbaPng(picture, colours, transparent), 32};
    }
    return {encodeBitmap(picture, colours, transparent), 8};
}

}  // namespace

std::vector<std::uint8_t> encodeIco(const std::vector<IndexedPicture>& pictures,
                                    const std::vector<Colour>& colours, std::uint8_t transparent) {
    if (pictures.empty() || colours.size() > 256) {
        throw std::invalid_argument("icon needs one to many images of up to 256 colours");
    }
    std::vector<StoredImage> images;
    for (const IndexedPicture& picture : pictures) {
        if (picture.width() > 256 || picture.height() > 256) {
            throw std::invalid_argument("icon image too large");
        }
        images.push_back(storedImage(picture, colours, transparent));
    }

    ByteWriter out;
    out.le16(0);
    out.le16(1);  // an icon, not a cursor
    out.le16(static_cast<std::uint16_t>(images.size()));
    // Image data starts after the 6-byte header and 16 bytes per entry: with three images, at 54.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The field is one byte, and 0 stands for 256.
        out.u8(static_cast<std::uint8_t>(pictures[i].width() % 256));
        out.u8(static_cast<std::uint8_t>(pictures[i].height() % 256));
        out.u8(0);  // 256 colours or more
        out.u8(0);
        out.le16(1);
        out.le16(images[i].bitsPerPixel);
        out.le32(static_cast<std::uint32_t>(images[i].bytes.size()));
        out.le32(offset);
        offset += static_cast<std::uint32_t>(images[i].bytes.size());
    }
    for (const StoredImage& image : images) {
        out.append(image.bytes);
    }
    return out.bytes();
}

}  // namespace art
