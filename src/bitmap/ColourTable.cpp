/*
 * Turns the file's colour table into 0x00RRGGBB entries, or, above 8 bits per pixel, where the
 * pixels are no indices, only works out how many bytes the table takes.
 */
#include "bitmap/ColourTable.h"

#include <algorithm>

namespace ui::bitmap {
namespace {

// The core header stores blue, green, red; later headers add a fourth, unused byte.
constexpr std::size_t coreEntrySize = 3;
constexpr std::size_t entrySize = 4;

}  // namespace

std::size_t readColourTable(const HeaderBytes& bytes, std::size_t offset, const InfoHeader& header,
                            Palette& palette) {
    if (header.bitsPerPixel > 8) {
        return offset;
    }
    const std::size_t fullTable = std::size_t{1} << header.bitsPerPixel;
    // A count of 0 means a full table: at 4 bits, 0 and 20 both give 16 entries.
    const std::size_t count =
        header.coloursUsed != 0 ? std::min<std::size_t>(header.coloursUsed, fullTable) : fullTable;
    const std::size_t size = header.core() ? coreEntrySize : entrySize;
    bytes.require(offset, count * size);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = offset + i * size;
        palette[i] = std::uint32_t{bytes.u8(entry + 2)} << 16 |
                     std::uint32_t{bytes.u8(entry + 1)} << 8 | bytes.u8(entry);
    }
    return offset + count * size;
}

std::uint64_t passedOverTableSize(const InfoHeader& header) {
    if (header.bitsPerPixel <= 8) {
        return 0;
    }
    const std::uint64_t fullTable = std::uint64_t{1} << header.bitsPerPixel;
    // Here a count of 0 means no table. The 64-bit arithmetic matters at 32 bits per pixel, where
    // the full table is 2^32 entries.
    return std::min<std::uint64_t>(header.coloursUsed, fullTable) * entrySize;
}

}  // namespace ui::bitmap
