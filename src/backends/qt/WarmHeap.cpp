/*
 * Tunes the allocator's thresholds and faults heap pages in by writing one byte to each.
 */
#include "backends/qt/WarmHeap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace ui::qt {

void keepFreedMemory() {
    constexpr int kept = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kept);
    mallopt(M_TRIM_THRESHOLD, 2 * kept);
}

void warmHeap(std::size_t bytes) {
    // Volatile, or the compiler could drop writes to a block that is freed unread.
    auto* block = static_cast<volatile std::uint8_t*>(std::malloc(bytes));
    if (!block) {
        return;
    }
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < bytes; at += page) {
        block[at] = 0;
    }
    std::free(const_cast<std::uint8_t*>(block));
}

}  // namespace ui::qt
