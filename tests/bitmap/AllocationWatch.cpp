/*
 * Replaces the global operator new and delete to note the largest request made while some work
 * runs. One flag and one maximum serve all threads, so measurements must not overlap or nest.
 */
#include "AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};

void note(std::size_t size) {
    if (!watching) {
        return;
    }
    std::size_t seen = largest;
    // A failed exchange reloads seen, so a larger size from another thread stands.
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
}

}  // namespace

void* operator new(std::size_t size) {
    note(size);
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bitmaptest {

std::size_t largestAllocationDuring(const std::function<void()>& work) {
    largest = 0;
    watching = true;
    try {
        work();
    } catch (...) {
        watching = false;
        throw;
    }
    watching = false;
    return largest;
}

}  // namespace bitmaptest
