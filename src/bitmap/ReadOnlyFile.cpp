#include "bitmap/ReadOnlyFile.h"

#include <algorithm>

namespace ui::bitmap {

namespace {

// Where nothing is known of the file's size, the buffer starts at this and doubles.
constexpr std::size_t firstBuffer = 64 * 1024;

}  // namespace

// The buffer starts at what the reported size leaves from `offset`, and a byte more, so
// that a file as long as it says is read to its end without growing it.
std::vector<std::uint8_t> ReadOnlyFile::read(std::uint64_t offset, std::size_t count) const {
    std::uint64_t room = firstBuffer;
    if (reportedSize_) {
        room = (*reportedSize_ > offset ? *reportedSize_ - offset : 0) + 1;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, room)));
    std::size_t got = 0;
    while (got < count) {
        if (got == bytes.size()) {
            bytes.resize(std::min(count, 2 * got));
        }
        const std::size_t n = readAt(bytes.data() + got, bytes.size() - got, offset + got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace ui::bitmap
