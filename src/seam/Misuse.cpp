/*
 * Prints the complaint to stderr, flushed before abort ends the program.
 */
#include "seam/Misuse.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

void misuse(const char* what) {
    std::fprintf(stderr, "misuse: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace ui
