#include <cstdio>
#include <cstdlib>

#include "bitmap/Processor.h"

// A run asked to fuzz at a vector level this processor lacks would only fuzz the level it
// has, again: it stops at once, telling CTest it was skipped.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ui::bitmap;
    const char* asked = std::getenv("POKUTARA_BITMAP_VECTORS");
    const auto level = asked != nullptr ? levelNamed(asked) : std::nullopt;
    if (level && *level > levelOfProcessor()) {
        std::printf("this processor has no %s instructions: nothing to fuzz at that level\n",
                    asked);
        std::exit(77);
    }
    return 0;
}
