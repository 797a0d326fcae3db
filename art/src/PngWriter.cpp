#include "PngWriter.h"

// Lets the pixels to compress stay const: deflate never writes to its input.
#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>
#include <string_view>

#include "ByteWriter.h"

namespace art {

namespace {

void writeChunk(ByteWriter& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    ByteWriter typed;
    typed.text(type);
    typed.append(data);
    out.be32(static_cast<std::uint32_t>(data.size()));
    out.append(typed.bytes());
    out.be32(static_cast<std::uint32_t>(
        ::crc32(0, typed.bytes().data(), static_cast<uInt>(typed.size()))));
}

// Filter "none" on every row: the usual choice for indexed pixels, where neighbouring
// index bytes say nothing about each other's value.
std::vector<std::uint8_t> filteredRows(const Canvas& picture) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < picture.width(); ++x) {
            raw.push_back(picture.at(x, y));
        }
    }
    return raw;
}

// Every setting is spelled out rather than left to zlib's defaults, so that the same
// pixels always make the same bytes and the committed files can be checked against a
// fresh rendering.
std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& raw) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("cannot start zlib's deflate");
    }
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(raw.size())));
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("zlib's deflate did not finish");
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& picture, const std::vector<Colour>& colours,
                                    std::uint8_t transparent) {
    ByteWriter out;
    out.append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});

    ByteWriter header;
    header.be32(static_cast<std::uint32_t>(picture.width()));
    header.be32(static_cast<std::uint32_t>(picture.height()));
    header.append({8, 3, 0, 0, 0});  // 8 bits, palette, deflate, adaptive filters, no interlace
    writeChunk(out, "IHDR", header.bytes());

    std::vector<std::uint8_t> plte;
    for (const Colour& c : colours) {
        plte.insert(plte.end(), {c.r, c.g, c.b});
    }
    writeChunk(out, "PLTE", plte);

    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(transparent) + 1, 255);
    alpha[transparent] = 0;
    writeChunk(out, "tRNS", alpha);

    writeChunk(out, "IDAT", deflated(filteredRows(picture)));
    writeChunk(out, "IEND", {});
    return out.bytes();
}

}  // namespace art
