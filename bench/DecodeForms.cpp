/*
 * Draws one synthetic picture and encodes it as BMP data in several pixel layouts. shade() gives
 * each pixel a number, which the encoders mask or scale to the depth they write, so all forms
 * share one pattern. Each encoder starts from blank(), fills in the pixel bytes and, where needed,
 * compression and masks, then has the bitmap's bytes() build the result. Nothing is random or kept
 * between calls, so every run decodes the same input.
 */
#include "DecodeForms.h"

#include "BitmapBuilder.h"

namespace bench {
namespace {

constexpr int width = 640;
constexpr int height = 480;

// Broad runs on the left, as drawn art has; a pixel-by-pixel dither on the right, so that
// run-length files hold literals too.
int shade(int x, int y) {
    // Neighbouring blocks on the left differ by 37 and neighbouring pixels on the right by 7; both
    // are odd, so the steps survive masking to 1, 4 or 8 bits.
    return x < width / 2 ? (x / 8 + y / 8) * 37 : x * 7 + y * 3;
}

bitmaptest::TestBitmap blank(int bitsPerPixel) {
    bitmaptest::TestBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    bitmap.palette.clear();
    // One entry per index, so 16 at 4 bits; deeper forms carry no palette.
    if (bitsPerPixel <= 8) {
        for (std::uint32_t i = 0; i < (1u << bitsPerPixel); ++i) {
            bitmap.palette.push_back(i * 0x010101u * (255 >> (8 - bitsPerPixel)) ^ i << 16);
        }
    }
    return bitmap;
}

std::vector<std::uint8_t> indexed(int bitsPerPixel) {
    auto bitmap = blank(bitsPerPixel);
    // Rows are padded to whole 32-bit words: 640 pixels at 1 bit take 80 bytes.
    const int stride = (width * bitsPerPixel + 31) / 32 * 4;
    const int mask = (1 << bitsPerPixel) - 1;
    const int perByte = 8 / bitsPerPixel;
    bitmap.pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0.
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            bitmap.pixels[static_cast<std::size_t>(y) * stride + x / perByte] |=
                static_cast<std::uint8_t>((shade(x, y) & mask) << shift);
        }
    }
    return bitmap.bytes();
}

std::vector<std::uint8_t> direct(int bitsPerPixel) {
    auto bitmap = blank(bitsPerPixel);
    const int bytesPerPixel = bitsPerPixel / 8;
    const int stride = (width * bytesPerPixel + 3) / 4 * 4;
    if (bitsPerPixel == 16) {
        // Compression 3 means that masks give the channels' places, here 5, 6 and 5 bits.
        bitmap.compression = 3;
        bitmap.masks = {0xF800, 0x07E0, 0x001F};
    }
    bitmap.pixels.assign(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // shade() stays below 6000, which alone would leave the upper bytes of 24-bit and
            // 32-bit pixels zero; the multiplier spreads it over all four bytes.
            const auto value = static_cast<std::uint32_t>(shade(x, y)) * 0x9E3779B1u;
            for (int i = 0; i < bytesPerPixel; ++i) {
                bitmap.pixels[static_cast<std::size_t>(y) * stride + x * bytesPerPixel + i] =
                    static_cast<std::uint8_t>(value >> (8 * i));
            }
        }
    }
    return bitmap.bytes();
}

// Runs of three or more become runs; what lies between them becomes literals.
std::vector<std::uint8_t> runLength(int bitsPerPixel) {
    auto bitmap = blank(bitsPerPixel);
    bitmap.compression = bitsPerPixel == 8 ? 1 : 2;
    const int mask = (1 << bitsPerPixel) - 1;
    auto& out = bitmap.pixels;
    out.clear();
    auto pack = [&](const std::vector<int>& pixels) {
        if (bitsPerPixel == 8) {
            for (int p : pixels)
                out.push_back(static_cast<std::uint8_t>(p));
        } else {
            for (std::size_t i = 0; i < pixels.size(); i += 2) {
                const int right = i + 1 < pixels.size() ? pixels[i + 1] : 0;
                out.push_back(static_cast<std::uint8_t>(pixels[i] << 4 | right));
            }
        }
        // Every record has an even length, so the total size tells whether this literal needs
        // padding: three 8-bit pixels take 2 + 3 bytes and one zero.
        if ((out.size() & 1) != 0)
            out.push_back(0);
    };
    for (int y = 0; y < height; ++y) {
        std::vector<int> row;
        for (int x = 0; x < width; ++x)
            row.push_back(shade(x, y) & mask);
        std::vector<int> literal;
        auto flushLiteral = [&] {
            // After a zero byte, the counts 0 to 2 are escape codes, so one or two pixels go out
            // as runs of one.
            if (literal.size() >= 3) {
                out.push_back(0);
                out.push_back(static_cast<std::uint8_t>(literal.size()));
                pack(literal);
            } else {
                for (int p : literal) {
                    out.push_back(1);
                    out.push_back(static_cast<std::uint8_t>(bitsPerPixel == 8 ? p : p << 4 | p));
                }
            }
            literal.clear();
        };
        for (int x = 0; x < width;) {
            int run = 1;
            while (x + run < width && run < 255 && row[x + run] == row[x])
                ++run;
            if (run >= 3) {
                flushLiteral();
                out.push_back(static_cast<std::uint8_t>(run));
                out.push_back(
                    static_cast<std::uint8_t>(bitsPerPixel == 8 ? row[x] : row[x] << 4 | row[x]));
                x += run;
            } else {
                literal.push_back(row[x++]);
                // 254 is the largest even count a byte holds, so 4-bit literals split on whole
                // bytes; 320 unlike pixels become 254 and 66.
                if (literal.size() == 254)
                    flushLiteral();
            }
        }
        flushLiteral();
        // 0 0 ends a row; 0 1 after the last row ends the picture.
        out.push_back(0);
        out.push_back(0);
    }
    out.push_back(0);
    out.push_back(1);
    return bitmap.bytes();
}

}  // namespace

std::vector<Form> forms() {
    return {
        {"1-bit indexed", indexed(1), Kind::indexed},
        {"4-bit indexed", indexed(4), Kind::indexed},
        {"8-bit indexed", indexed(8), Kind::indexed},
        {"RLE4", runLength(4), Kind::runLength, false},
        {"RLE8", runLength(8), Kind::runLength, false},
        {"16-bit masks", direct(16), Kind::direct},
        {"24-bit", direct(24), Kind::direct},
        {"32-bit", direct(32), Kind::direct},
    };
}


}  // namespace bench
