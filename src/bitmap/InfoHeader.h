#pragma once

#include <cstdint>

#include "bitmap/HeaderBytes.h"
#include "bitmap/PixelLayout.h"

namespace ui::bitmap {

inline constexpr std::uint32_t coreHeaderSize = 12;
inline constexpr std::uint32_t infoHeaderSize = 40;

// The header after the file header, in any of its versions, as the file states it.
struct InfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    // Only headers from 52 bytes on carry their masks inside.
    bool masksInside = false;
    ChannelMasks masks;

    bool core() const { return size == coreHeaderSize; }
};

// Throws InvalidBitmap for a size no version has, StreamReadError if the file ends in it.
InfoHeader readInfoHeader(const HeaderBytes& bytes);

// Checks the header against what we decode and against the caps; throws InvalidBitmap.
// The result has everything but masks, palette and pixel offset filled in.
PixelLayout checkedLayout(const InfoHeader& header);

}  // namespace ui::bitmap
