#include "PngWriter.h"

// Lets the pixels to compress stay const: deflate never writes to its input.
#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>
#include <string_view>

#include "ByteWriter.h"

namespace art {

namespace {

// What each colour index becomes in the image data: the index itself, or its colour.
using PixelBytes = std::vector<std::vector<std::uint8_t>>;

enum ColourType : std::uint8_t { indexed = 3, rgba = 6 };

void writeChunk(ByteWriter& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    ByteWriter typed;
    typed.text(type);
    typed.append(data);
    out.be32(static_cast<std::uint32_t>(data.size()));
    out.append(typed.bytes());
    out.be32(static_cast<std::uint32_t>(
        ::crc32(0, typed.bytes().data(), static_cast<uInt>(typed.size()))));
}

// Filter "none" on every row: flat pixel art repeats whole runs, which deflate finds as
// well unfiltered as through any filter.
std::vector<std::uint8_t> filteredRows(const IndexedPicture& picture, const PixelBytes& bytesOf) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < picture.width(); ++x) {
            const std::vector<std::uint8_t>& pixel = bytesOf.at(picture.at(x, y));
            raw.insert(raw.end(), pixel.begin(), pixel.end());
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

ByteWriter startPng(const IndexedPicture& picture, ColourType type) {
    ByteWriter out;
    out.append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    ByteWriter header;
    header.be32(static_cast<std::uint32_t>(picture.width()));
    header.be32(static_cast<std::uint32_t>(picture.height()));
    header.append({8, type, 0, 0, 0});  // 8 bits a sample, deflate, adaptive filters, no interlace
    writeChunk(out, "IHDR", header.bytes());
    return out;
}

std::vector<std::uint8_t> finishPng(ByteWriter& out, const IndexedPicture& picture,
                                    const PixelBytes& bytesOf) {
    writeChunk(out, "IDAT", deflated(filteredRows(picture, bytesOf)));
    writeChunk(out, "IEND", {});
    return out.bytes();
}

}  // namespace

std::vector<std::uint8_t> encodePng(const IndexedPicture& picture,
                                    const std::vector<Colour>& colours, std::uint8_t transparent) {
    ByteWriter out = startPng(picture, indexed);
    std::vector<std::uint8_t> plte;
    PixelBytes indices;
    for (const Colour& c : colours) {
        plte.insert(plte.end(), {c.r, c.g, c.b});
        indices.push_back({static_cast<std::uint8_t>(indices.size())});
    }
    writeChunk(out, "PLTE", plte);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(transparent) + 1, 255);
    alpha[transparent] = 0;
    writeChunk(out, "tRNS", alpha);
    return finishPng(out, picture, indices);
}

std::vector<std::uint8_t> encodeRgbaPng(const IndexedPicture& picture,
                                        const std::vector<Colour>& colours,
                                        std::uint8_t transparent) {
    ByteWriter out = startPng(picture, rgba);
    PixelBytes spelled;
    for (const Colour& c : colours) {
        spelled.push_back({c.r, c.g, c.b, 255});
    }
    spelled.at(transparent) = {0, 0, 0, 0};
    return finishPng(out, picture, spelled);
}

}  // namespace art
