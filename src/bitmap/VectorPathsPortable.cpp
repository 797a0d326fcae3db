// The vector paths on processors the reader has no instructions of its own for: every step
// leaves its pixels to the portable loops, which the compiler vectorises as it can.
#include "bitmap/PlainRows.h"
#include "bitmap/RleCodes.h"
#include "bitmap/VectorPaths.h"

namespace ui::bitmap::vectors {

int spreadTwentyFourBit(const std::uint8_t*, std::size_t, int, std::uint32_t*) {
    return 0;
}

int convertSixteenBit(const SixteenBitConverter&, const std::uint8_t*, int, std::uint32_t*) {
    return 0;
}

bool hasSixteenBitLookUp() {
    return false;
}

int lookUpSixteenBit(const std::array<SixteenBitPixels::Channel, 3>&, const std::uint8_t*, int,
                     std::uint32_t*) {
    return 0;
}

bool hasByteLookUp() {
    return false;
}

bool hasNibbleLookUp() {
    return false;
}

int lookUpBytes(const Palette&, const IndexedPixels::ChannelRows&, const std::uint8_t*, int,
                std::uint32_t*) {
    return 0;
}

int lookUpNibbles(const Palette&, const IndexedPixels::ChannelRows&, const std::uint8_t*, int,
                  std::uint32_t*) {
    return 0;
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
