#pragma once

#include <cstddef>
#include <functional>

namespace bitmaptest {

// The largest single allocation made while `work` runs, to show that a forged header is
// turned away before any memory is asked for on its word.
std::size_t largestAllocationDuring(const std::function<void()>& work);

}  // namespace bitmaptest
