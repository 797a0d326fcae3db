// The vector paths' steps in the browser build (VectorPaths.h), with WebAssembly's 128-bit
// vectors. Each decodes as many of the first `count` pixels as whole steps cover.
#include <wasm_simd128.h>

#include "bitmap/VectorPaths.h"

namespace ui::bitmap::vectors {
namespace {

// Pixels 0-7 (first) or 8-15 (second) of two rows of sixteen bytes, paired byte by byte.
v128_t pairFirst(v128_t a, v128_t b) {
    return wasm_i8x16_shuffle(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
v128_t pairSecond(v128_t a, v128_t b) {
    return wasm_i8x16_shuffle(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
}

// Eight pixels from eight blue-green pairs and eight red bytes (each in a 16-bit lane).
void storeEight(v128_t blueGreen, v128_t red, std::uint32_t* out) {
    wasm_v128_store(out, wasm_i16x8_shuffle(blueGreen, red, 0, 8, 1, 9, 2, 10, 3, 11));
    wasm_v128_store(out + 4, wasm_i16x8_shuffle(blueGreen, red, 4, 12, 5, 13, 6, 14, 7, 15));
}

}  // namespace

// Four 8-bit indices per step: each colour loaded straight into its lane.
int lookUpBytes(const Palette& palette, const IndexedPixels::ChannelRows&,
                const std::uint8_t* indices, int count, std::uint32_t* out) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        v128_t pixels = wasm_v128_load32_zero(&palette[indices[x]]);
        pixels = wasm_v128_load32_lane(&palette[indices[x + 1]], pixels, 1);
        pixels = wasm_v128_load32_lane(&palette[indices[x + 2]], pixels, 2);
        pixels = wasm_v128_load32_lane(&palette[indices[x + 3]], pixels, 3);
        wasm_v128_store(out + x, pixels);
    }
    return x;
}

// Sixteen 4-bit indices per step: each channel's byte is looked up by a byte swizzle in the
// first sixteen bytes of that channel's row.
int lookUpNibbles(const Palette&, const IndexedPixels::ChannelRows& channels,
                  const std::uint8_t* packed, int count, std::uint32_t* out) {
    const v128_t blueTable = wasm_v128_load(channels[0].data());
    const v128_t greenTable = wasm_v128_load(channels[1].data());
    const v128_t redTable = wasm_v128_load(channels[2].data());
    const v128_t zero = wasm_i8x16_splat(0);
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        const v128_t bytes = wasm_v128_load64_zero(packed + x / 2);
        const v128_t index =
            pairFirst(wasm_u8x16_shr(bytes, 4), wasm_v128_and(bytes, wasm_i8x16_splat(0x0F)));
        const v128_t blue = wasm_i8x16_swizzle(blueTable, index);
        const v128_t green = wasm_i8x16_swizzle(greenTable, index);
        const v128_t red = wasm_i8x16_swizzle(redTable, index);
        storeEight(pairFirst(blue, green), pairFirst(red, zero), out + x);
        storeEight(pairSecond(blue, green), pairSecond(red, zero), out + x + 8);
    }
    return x;
}

namespace {

// One channel's numbers, its shifts fixed at compile time: the vector shifts Emscripten's
// compiler makes of a shift by a variable go one lane at a time.
template <int shift, int postShift>
struct ChannelLanes {
    v128_t mask;
    v128_t multiplier;
    v128_t addend;

    explicit ChannelLanes(const SixteenBitConverter::Channel& c)
        : mask(wasm_u16x8_splat(c.mask)),
          multiplier(wasm_u16x8_splat(c.multiplier)),
          addend(wasm_u16x8_splat(c.addend)) {}

    v128_t scaled(v128_t raw) const {
        const v128_t value = wasm_u16x8_shr(wasm_v128_and(raw, mask), shift);
        return wasm_u16x8_shr(wasm_i16x8_add(wasm_i16x8_mul(value, multiplier), addend), postShift);
    }
};

template <int redShift, int greenShift, int blueShift, int postShift>
int convertWithShifts(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out) {
    const ChannelLanes<redShift, postShift> red(convert.red());
    const ChannelLanes<greenShift, postShift> green(convert.green());
    const ChannelLanes<blueShift, postShift> blue(convert.blue());
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const v128_t raw = wasm_v128_load(row + 2 * x);
        // Every scaled value fits in the low byte of its lane.
        const v128_t blueGreen =
            wasm_v128_or(blue.scaled(raw), wasm_i16x8_shl(green.scaled(raw), 8));
        storeEight(blueGreen, red.scaled(raw), out + x);
    }
    return x;
}

bool hasShifts(const SixteenBitConverter& convert, int red, int green, int blue, int post) {
    return convert.red().shift == red && convert.green().shift == green &&
           convert.blue().shift == blue && convert.red().postShift == post &&
           convert.green().postShift == post && convert.blue().postShift == post;
}

}  // namespace

// Eight 16-bit pixels per step, for the masks 16-bit bitmaps have: 5-6-5 and 5-5-5. (Others
// take the general loop.)
int convertSixteenBit(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out) {
    if (hasShifts(convert, 11, 5, 0, 6)) {  // 5-6-5
        return convertWithShifts<11, 5, 0, 6>(convert, row, count, out);
    }
    if (hasShifts(convert, 10, 5, 0, 6)) {  // 5-5-5
        return convertWithShifts<10, 5, 0, 6>(convert, row, count, out);
    }
    return 0;
}

// Four 24-bit pixels per step: sixteen bytes read, twelve used.
int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out) {
    // A swizzle's index past the sixteen bytes gives zero: the top byte of each pixel.
    const v128_t spread = wasm_i8x16_make(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    // Sixteen pixels per turn of the loop while the row holds them, then four.
    int x = 0;
    for (; x + 16 <= count && static_cast<std::size_t>(x) * 3 + 52 <= size; x += 16) {
        const std::uint8_t* in = row + static_cast<std::size_t>(x) * 3;
        for (int i = 0; i < 4; ++i) {
            wasm_v128_store(out + x + 4 * i,
                            wasm_i8x16_swizzle(wasm_v128_load(in + 12 * i), spread));
        }
    }
    for (; x + 4 <= count && static_cast<std::size_t>(x) * 3 + 16 <= size; x += 4) {
        const v128_t bytes = wasm_v128_load(row + static_cast<std::size_t>(x) * 3);
        wasm_v128_store(out + x, wasm_i8x16_swizzle(bytes, spread));
    }
    return x;
}

}  // namespace ui::bitmap::vectors
