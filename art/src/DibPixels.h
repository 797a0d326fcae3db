#pragma once

#include <cstdint>
#include <vector>

#include "ByteWriter.h"
#include "IndexedPicture.h"
#include "Palette.h"

namespace art {

// The parts a .bmp file and an .ico image share: the 40-byte info header, the
// colour table and the bottom-up rows padded to four bytes.
std::uint32_t dibRowBytes(int width, int bitsPerPixel);
void writeInfoHeader(ByteWriter& out, const IndexedPicture& picture, int bitsPerPixel,
                     int heightField, std::uint32_t coloursUsed);
void writeColourTable(ByteWriter& out, const std::vector<Colour>& colours);
void writeIndexedRows(ByteWriter& out, const IndexedPicture& picture, int bitsPerPixel);

}  // namespace art
