#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "seam/Picture.h"

// One small valid bitmap, described field by field, so that each test changes exactly the
// thing it is about. The defaults are a 2×2, 8-bit bitmap with a two-colour table. Every
// test bitmap, whatever writes it (the tests, the art of the whole-program tests, the
// fuzzer's seeds, the benchmarks' forms), is made here.
namespace bitmaptest {

struct TestBitmap {
    std::string signature = "BM";
    std::uint32_t headerSize = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t compression = 0;
    // Written as the colour count; by default the table's length.
    std::optional<std::uint32_t> coloursUsed;
    std::vector<std::uint32_t> palette{0x000000, 0xFFFFFF};  // 0xRRGGBB
    // Written after a 40-byte header, inside a longer one.
    std::vector<std::uint32_t> masks;
    // Unused bytes between the colour table and the pixel data.
    std::size_t gap = 0;
    // Written as the offset of the pixel data; by default where the pixels really are.
    std::optional<std::uint32_t> pixelOffset;
    std::vector<std::uint8_t> pixels{0, 1, 0, 0, 1, 0, 0, 0};

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        out.insert(out.end(), signature.begin(), signature.end());
        put32(out, 0);  // file size, which readers ignore
        put32(out, 0);
        const std::size_t offsetField = out.size();
        put32(out, 0);
        writeHeader(out);
        writeTable(out);
        out.resize(out.size() + gap, 0);
        const std::uint32_t offset = pixelOffset.value_or(static_cast<std::uint32_t>(out.size()));
        for (int i = 0; i < 4; ++i) {
            out[offsetField + i] = static_cast<std::uint8_t>(offset >> (8 * i));
        }
        out.insert(out.end(), pixels.begin(), pixels.end());
        return out;
    }

  private:
    static void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        put16(out, value & 0xFFFF);
        put16(out, value >> 16);
    }

    void writeHeader(std::vector<std::uint8_t>& out) const {
        const std::size_t start = out.size();
        put32(out, headerSize);
        if (headerSize == 12) {
            put16(out, static_cast<std::uint32_t>(width));
            put16(out, static_cast<std::uint32_t>(height));
            put16(out, planes);
            put16(out, bitsPerPixel);
            return;
        }
        put32(out, static_cast<std::uint32_t>(width));
        put32(out, static_cast<std::uint32_t>(height));
        put16(out, planes);
        put16(out, bitsPerPixel);
        put32(out, compression);
        put32(out, static_cast<std::uint32_t>(pixels.size()));
        put32(out, 2835);  // 72 dots per inch, in dots per metre
        put32(out, 2835);
        put32(out, coloursUsed.value_or(static_cast<std::uint32_t>(palette.size())));
        put32(out, 0);
        if (headerSize > 40) {
            for (std::uint32_t mask : masks) {
                put32(out, mask);
            }
        }
        out.resize(std::max(out.size(), start + headerSize), 0);
        if (headerSize == 40) {
            for (std::uint32_t mask : masks) {
                put32(out, mask);
            }
        }
    }

    void writeTable(std::vector<std::uint8_t>& out) const {
        for (std::uint32_t colour : palette) {
            out.push_back(static_cast<std::uint8_t>(colour));
            out.push_back(static_cast<std::uint8_t>(colour >> 8));
            out.push_back(static_cast<std::uint8_t>(colour >> 16));
            if (headerSize != 12) {
                out.push_back(0);
            }
        }
    }
};

// `picture` as an uncompressed 24-bit bitmap.
inline TestBitmap twentyFourBit(const ui::Picture& picture) {
    TestBitmap bitmap;
    bitmap.width = picture.width;
    bitmap.height = picture.height;
    bitmap.bitsPerPixel = 24;
    bitmap.palette.clear();
    const auto rowBytes = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    bitmap.pixels.assign(rowBytes * static_cast<std::size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        // The bottom row first, as the file stores it.
        auto* row =
            bitmap.pixels.data() + rowBytes * static_cast<std::size_t>(picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.at(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                row[3 * x + channel] = static_cast<std::uint8_t>(pixel >> (8 * channel));
            }
        }
    }
    return bitmap;
}

// Writes `bytes` as the whole of the file at `path`.
inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bitmaptest
