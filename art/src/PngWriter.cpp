/*
 * Builds a PNG byte by byte: palette indices go row by row into one buffer, that buffer is wrapped
 * as a zlib stream of stored blocks, and the stream becomes the IDAT chunk. Chunks are appended in
 * the order the format demands, with PLTE ahead of tRNS and both ahead of IDAT.
 */
#include "PngWriter.h"

#include <algorithm>
#include <string_view>

#include "ByteWriter.h"
#include "Checksums.h"

namespace art {

namespace {

// The length counts the data alone, while the CRC covers type and data, so these two are joined
// first.
void writeChunk(ByteWriter& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    ByteWriter typed;
    typed.text(type);
    typed.append(data);
    out.be32(static_cast<std::uint32_t>(data.size()));
    out.append(typed.bytes());
    out.be32(crc32(typed.bytes()));
}

std::vector<std::uint8_t> filteredRows(const Canvas& picture) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.height(); ++y) {
        raw.push_back(0);  // filter type: none
        for (int x = 0; x < picture.width(); ++x) {
            raw.push_back(picture.at(x, y));
        }
    }
    return raw;
}

std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
    const std::size_t maxBlock = 65535;
    ByteWriter out;
    out.u8(0x78);  // deflate, 32 KiB window
    out.u8(0x01);  // no preset dictionary; makes the header a multiple of 31
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets a final block of length 0. 90300
    // bytes give a block of 65535 and a last one of 24765.
    do {
        const std::size_t len = std::min(maxBlock, raw.size() - at);
        const bool last = at + len == raw.size();
        out.u8(last ? 1 : 0);
        out.le16(static_cast<std::uint32_t>(len));
        out.le16(static_cast<std::uint32_t>(~len & 0xFFFF));
        out.append(std::vector<std::uint8_t>(raw.begin() + static_cast<std::ptrdiff_t>(at),
                                             raw.begin() + static_cast<std::ptrdiff_t>(at + len)));
        at += len;
    } while (at < raw.size());
    // The checksum covers the raw bytes, not the block headers.
    out.be32(adler32(raw));
    return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& picture, const std::vector<Colour>& colours,
                                    std::uint8_t transparent) {
    ByteWriter out;
    out.append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});

    ByteWriter header;
    header.be32(static_cast<std::uint32_t>(picture.width()));
    header.be32(static_cast<std::uint32_t>(picture.height()));
    header.append({8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter choice, no interlace
    writeChunk(out, "IHDR", header.bytes());

    std::vector<std::uint8_t> plte;
    for (const Colour& c : colours) {
        plte.insert(plte.end(), {c.r, c.g, c.b});
    }
    writeChunk(out, "PLTE", plte);

    // Palette entries beyond the end of tRNS count as opaque, so the table can stop at
    // `transparent`: index 1 gives {255, 0}. The index must lie within `colours`, as tRNS may not
    // outgrow the palette.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(transparent) + 1, 255);
    alpha[transparent] = 0;
    writeChunk(out, "tRNS", alpha);

    writeChunk(out, "IDAT", storedZlib(filteredRows(picture)));
    writeChunk(out, "IEND", {});
    return out.bytes();
}

}  // namespace art
