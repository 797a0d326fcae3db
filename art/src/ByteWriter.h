#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

// Appends integers to a byte buffer in a fixed byte order, whatever the host's.
class ByteWriter {
  public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void le16(std::uint32_t v);
    void le32(std::uint32_t v);
    void be32(std::uint32_t v);
    void text(std::string_view s);
    void append(const std::vector<std::uint8_t>& more);
    void patchLe32(std::size_t at, std::uint32_t v);

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace art
