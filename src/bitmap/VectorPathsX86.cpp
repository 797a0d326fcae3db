// The vector paths on x86: each step at the widest level the running processor has (or the
// one POKUTARA_BITMAP_VECTORS caps it at), and the portable loops compiled again for 256-
// and 512-bit registers.
#include "bitmap/Avx2Pixels.h"
#include "bitmap/Avx512VbmiPixels.h"
#include "bitmap/PlainRows.h"
#include "bitmap/Processor.h"
#include "bitmap/RleCodes.h"
#include "bitmap/Ssse3Pixels.h"
#include "bitmap/VectorPaths.h"

namespace ui::bitmap::vectors {
namespace {

// Below this many pixels, loading the tables of the wide look-up costs more than looking up
// one by one.
constexpr int fewestForWideLookUp = 16;

// The same rows compiled for processors with wider vectors, where the direct-colour
// arithmetic runs eight or sixteen pixels at a time.
__attribute__((target("avx2"), flatten)) void decodeRowsWithAvx2(const PixelLayout& layout,
                                                                 std::span<const std::uint8_t> data,
                                                                 std::uint32_t zero,
                                                                 Picture& picture) {
    plain::decodeRows(layout, data, zero, picture);
}

// gcc keeps to 256-bit registers unless a function asks for wider ones; clang has no such
// per-function request and takes the widest its target allows.
#ifdef __clang__
#define POKUTARA_WIDEST_REGISTERS "avx512f,avx512bw"
#else
#define POKUTARA_WIDEST_REGISTERS "avx512f,avx512bw,prefer-vector-width=512"
#endif

__attribute__((target(POKUTARA_WIDEST_REGISTERS), flatten)) void decodeRowsWithAvx512(
    const PixelLayout& layout, std::span<const std::uint8_t> data, std::uint32_t zero,
    Picture& picture) {
    plain::decodeRows(layout, data, zero, picture);
}

// Where the processor has them, a run's eight pixels are one 256-bit store.
__attribute__((target("avx2"), flatten)) void decodeCodesWithAvx2(
    const PixelLayout& layout, const IndexedPixels& indexed, std::span<const std::uint8_t> data,
    std::uint32_t zero, Picture& picture) {
    rle::decodeCodes(layout, indexed, data, zero, picture);
}

}  // namespace

int spreadTwentyFourBit(const std::uint8_t* row, std::size_t size, int count, std::uint32_t* out) {
    if (processor().avx512vbmi()) {
        return avx512vbmi::spreadTwentyFourBit(row, size, count, out);
    }
    if (processor().avx2()) {
        return avx2::spreadTwentyFourBit(row, size, count, out);
    }
    if (processor().ssse3()) {
        return ssse3::spreadTwentyFourBit(row, size, count, out);
    }
    return 0;
}

int convertSixteenBit(const SixteenBitConverter& convert, const std::uint8_t* row, int count,
                      std::uint32_t* out) {
    return processor().avx2() ? avx2::convertSixteenBit(convert, row, count, out) : 0;
}

bool hasSixteenBitLookUp() {
    return processor().avx512vbmi();
}

int lookUpSixteenBit(const std::array<SixteenBitPixels::Channel, 3>& channels,
                     const std::uint8_t* row, int count, std::uint32_t* out) {
    return avx512vbmi::lookUpSixteenBit(channels, row, count, out);
}

bool hasByteLookUp() {
    return processor().avx512vbmi();
}

bool hasNibbleLookUp() {
    return processor().avx2();
}

int lookUpBytes(const Palette&, const IndexedPixels::ChannelRows& channels,
                const std::uint8_t* indices, int count, std::uint32_t* out) {
    return count >= fewestForWideLookUp ? avx512vbmi::lookUpBytes(channels, indices, count, out)
                                        : 0;
}

int lookUpNibbles(const Palette& palette, const IndexedPixels::ChannelRows& channels,
                  const std::uint8_t* packed, int count, std::uint32_t* out) {
    if (processor().avx512vbmi() && count >= fewestForWideLookUp) {
        return avx512vbmi::lookUpNibbles(channels, packed, count, out);
    }
    return avx2::lookUpNibbles(palette, packed, count, out);
}

void decodePlainRows(const PixelLayout& layout, std::span<const std::uint8_t> data,
                     std::uint32_t zero, Picture& picture) {
    // Processors with AVX-512 but not its byte permutes slow their clock for 512-bit work,
    // which costs these rows more than the wider registers gain; those with the permutes
    // do not.
    if (processor().avx512vbmi()) {
        return decodeRowsWithAvx512(layout, data, zero, picture);
    }
    if (processor().avx2()) {
        return decodeRowsWithAvx2(layout, data, zero, picture);
    }
    plain::decodeRows(layout, data, zero, picture);
}

void decodeRleCodes(const PixelLayout& layout, const IndexedPixels& indexed,
                    std::span<const std::uint8_t> data, std::uint32_t zero, Picture& picture) {
    if (processor().avx2()) {
        return decodeCodesWithAvx2(layout, indexed, data, zero, picture);
    }
    rle::decodeCodes(layout, indexed, data, zero, picture);
}

}  // namespace ui::bitmap::vectors
