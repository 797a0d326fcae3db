/*
 * Splits integers into bytes by shifting, so the host's own byte order never shows in the output.
 */
#include "ByteWriter.h"

namespace art {

void ByteWriter::le16(std::uint32_t v) {
    u8(static_cast<std::uint8_t>(v));
    u8(static_cast<std::uint8_t>(v >> 8));
}

// Low half first: 0x01020304 goes out as 04 03 02 01.
void ByteWriter::le32(std::uint32_t v) {
    le16(v & 0xFFFF);
    le16(v >> 16);
}

void ByteWriter::be32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        u8(static_cast<std::uint8_t>(v >> shift));
    }
}

void ByteWriter::text(std::string_view s) {
    for (char c : s) {
        u8(static_cast<std::uint8_t>(c));
    }
}

void ByteWriter::append(const std::vector<std::uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
}

// Overwrites four bytes already appended; at() throws if the field reaches past the end, so
// patching never grows the buffer.
void ByteWriter::patchLe32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes_.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

}  // namespace art
