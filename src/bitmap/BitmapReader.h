#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "seam/Picture.h"

// The game's own reader for Windows bitmap files. Bitmaps arrive from disk as art that
// anyone can replace, so every byte is treated as hostile.
namespace ui {

// Decodes a whole bitmap file held in memory. No bytes at all is an empty picture; pixel
// data cut short is decoded as far as it goes and the rest keeps pixel value zero (the
// table's first colour in an indexed bitmap, black otherwise).
// Throws InvalidBitmap or StreamReadError.
Picture decodeBitmap(std::span<const std::uint8_t> bytes);

// Reads and decodes a bitmap file; reads only as much of it as the headers call for.
// Throws CannotOpenFile (naming the absolute path), InvalidBitmap or StreamReadError.
Picture readBitmapFile(const std::filesystem::path& path);

}  // namespace ui
