#pragma once

#include <cstddef>

// The first touch of a fresh page of memory costs a fault, and in a virtual machine a
// fault can cost over ten microseconds: reading a window-sized picture from its file
// takes a few hundred fresh pages, milliseconds of a click's handler. So memory is kept
// for reuse once had, and some is made ready while the window is idle. Both are a matter
// of glibc's allocator, whatever draws the window.
namespace ui::glibc {

// From now on, freed blocks stay in the process's heap for reuse, where big ones would
// otherwise go back to the system and come back as fresh pages.
void keepFreedMemory();

// Touches `bytes` of heap in advance, so that the next loads find their memory ready.
void warmHeap(std::size_t bytes);

}  // namespace ui::glibc
