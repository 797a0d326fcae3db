#pragma once

#include <cstddef>
#include <cstdint>

namespace ui::bitmap {

// What the headers may say, beyond the caps below:
//  - a pixel-data offset of 0 means the pixels follow the colour table, also the one a
//    bitmap of more than 8 bits per pixel may carry, which is passed over unread; any other
//    offset that points inside the headers makes an invalid bitmap;
//  - a colour count above what the depth can index is read as the full table (2^bits);
//  - zero or negative width, zero height, planes other than 1, and a depth or compression
//    we do not decode make an invalid bitmap;
//  - a file that ends inside the headers or the colour table is a stream read error.

// The game draws into a 640×480 scene, scaled as a whole on high-DPI screens; its art is
// that size or smaller. These caps leave room for the scene drawn at three times its size
// (1920×1440) and for long strips, while keeping the largest decoded picture at 16 MiB,
// so a forged header can never make the reader allocate more than that.
inline constexpr std::int64_t maxSide = 8192;
inline constexpr std::int64_t maxPixelCount = 2048 * 2048;

// An RLE encoder never spends more than two bytes per pixel (a run of one, or a short
// literal with its padding), plus an end-of-line per row and the end of the bitmap.
// Bytes beyond that are not pixel data, so they are neither read nor trusted.
inline constexpr std::int64_t rleMaxBytesPerPixel = 2;
inline constexpr std::int64_t rleMarkerBytes = 2;

inline constexpr std::size_t fileHeaderSize = 14;
inline constexpr std::size_t largestInfoHeaderSize = 124;
inline constexpr std::size_t largestColourTableSize = 256 * 4;

// Everything before the pixel data, at its largest: masks only follow a header of 40 bytes
// at 16 or 32 bits per pixel, which have no colour table.
inline constexpr std::size_t maxHeadersSize =
    fileHeaderSize + largestInfoHeaderSize + largestColourTableSize;

}  // namespace ui::bitmap
