#include "bitmap/ReadOnlyFile.h"

#include <algorithm>

namespace ui::bitmap {

std::vector<std::uint8_t> ReadOnlyFile::read(std::uint64_t offset, std::size_t count) const {
    if (size_) {
        if (offset >= *size_) {
            return {};
        }
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, *size_ - offset));
    }
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const std::size_t n = readAt(bytes.data() + got, count - got, offset + got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace ui::bitmap
