// The vector paths in the browser build: WebAssembly's 128-bit vectors, which every current
// browser runs, for the steps (WasmPixels.cpp, called straight from the loops, as their
// look-ups are often short); the portable loops as they are, their vectorising fixed at that
// width.
#include "bitmap/PlainRows.h"
#include "bitmap/RleCodes.h"
#include "bitmap/VectorPaths.h"

namespace ui::bitmap::vectors {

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

void decodePlainRows(const PixelLayout& layout, std::span<const std::uint8_t> data,
                     std::uint32_t zero, Picture& picture) {
    plain::decodeRows(layout, data, zero, picture);
}

void decodeRleCodes(const PixelLayout& layout, const IndexedPixels& indexed,
                    std::span<const std::uint8_t> data, std::uint32_t zero, Picture& picture) {
    rle::decodeCodes(layout, indexed, data, zero, picture);
}

}  // namespace ui::bitmap::vectors
