#pragma once

// The pixel loops use vector instructions beyond the baseline the program is built for,
// where the processor running it has them.
#if defined(__x86_64__) || defined(__i386__)
#define POKUTARA_X86 1
#include <immintrin.h>

namespace ui::bitmap {

struct ProcessorFeatures {
    bool ssse3 = false;
    bool avx2 = false;
    bool avx512bw = false;
    // Permutes of single bytes across a whole 64-byte register (with the 512-bit byte and
    // narrower-register instructions that come with it).
    bool avx512vbmi = false;
};

// Asked of the processor once, on first use.
const ProcessorFeatures& processor();

}  // namespace ui::bitmap
#endif
