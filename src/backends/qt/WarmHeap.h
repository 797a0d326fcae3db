#pragma once

#include <cstddef>

// The first touch of a fresh page of memory costs a fault, and reading a window-sized
// picture from its file takes hundreds of fresh pages, on the first click's handler. So
// memory is kept for reuse once had, and some is made ready while the window is idle.
// Both are settings of the C library's allocator, for the whole process.
namespace ui::qt {

// From now on, freed blocks stay in the process's heap for reuse, where big ones would
// otherwise go back to the system and come back as fresh pages.
void keepFreedMemory();

// Touches `bytes` of heap in advance, so that the next loads find their memory ready.
void warmHeap(std::size_t bytes);

}  // namespace ui::qt
