#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "seam/Errors.h"

namespace ui::bitmap {

// The bytes before the pixel data, read as a stream would: asking for bytes the file does
// not have is a stream read error, never a read past the end.
class HeaderBytes {
  public:
    explicit HeaderBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    void require(std::size_t offset, std::size_t count) const {
        if (offset > bytes_.size() || count > bytes_.size() - offset) {
            throw StreamReadError();
        }
    }

    std::uint8_t u8(std::size_t offset) const {
        require(offset, 1);
        return bytes_[offset];
    }

    std::uint16_t u16(std::size_t offset) const {
        require(offset, 2);
        return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }

    std::uint32_t u32(std::size_t offset) const {
        require(offset, 4);
        return static_cast<std::uint32_t>(bytes_[offset]) |
               static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
               static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
               static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
    }

    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace ui::bitmap
