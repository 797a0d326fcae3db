// The vector paths in the browser build: WebAssembly's 128-bit vectors, which every current
// browser runs, for the steps; the portable loops as they are, their vectorising fixed at
// that width.
#include "ui/bitmap/PlainRows.h"
#include "ui/bitmap/RleCodes.h"
#include "ui/bitmap/VectorPaths.h"
#include "ui/bitmap/WasmPixels.h"

namespace ui::bitmap::vectors {

int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out) {
    return wasm::spreadTwentyFourBit(row, size, count, out);
}

int convertSixteenBit(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out) {
    return wasm::convertSixteenBit(convert, row, count, out);
}

// WebAssembly has no permute of a whole table's worth of bytes.
bool hasSixteenBitLookUp() {
    return false;
}

int lookUpSixteenBit(const std::array<SixteenBitPixels::Channel, 3>&, const std::uint8_t*, int,
                     std::uint32_t*) {
    return 0;
}

bool hasByteLookUp() {
    return true;
}

bool hasNibbleLookUp() {
    return true;
}

int lookUpBytes(const Palette& palette, const IndexedPixels::ChannelRows&,
                const std::uint8_t* indices, int count, std::uint32_t* out) {
    return wasm::lookUpBytes(palette, indices, count, out);
}

int lookUpNibbles(const Palette&, const IndexedPixels::ChannelRows& channels,
                  const std::uint8_t* packed, int count, std::uint32_t* out) {
    return wasm::lookUpNibbles(channels, packed, count, out);
}

void decodePlainRows(const PixelLayout& layout, std::span<const std::uint8_t> data,
                     std::uint32_t zero, Picture& picture) {
    plain::decodeRows(layout, data, zero, picture);
}

void decodeRleCodes(const PixelLayout& layout, const IndexedPixels& indexed,
                    std::span<const std::uint8_t> data, std::uint32_t zero, Picture& picture) {
    rle::decodeCodes(layout, indexed, data, zero, picture);
}

}  // namespace ui::bitmap::vectors
