/*
 * Computes both checksums straight from their definitions, without lookup tables.
 */
#include "Checksums.h"

namespace art {

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes) {
    // Starting from all ones makes leading zero bytes change the result.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& bytes) {
    const std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

}  // namespace art
