#pragma once

#include <cstdint>
#include <vector>

namespace art {

// The CRC-32 of PNG chunks (ISO 3309 polynomial, reflected).
std::uint32_t crc32(const std::vector<std::uint8_t>& bytes);

// The Adler-32 that ends a zlib stream.
std::uint32_t adler32(const std::vector<std::uint8_t>& bytes);

}  // namespace art
