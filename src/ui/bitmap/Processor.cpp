/*
 * Fills a function-local static from the compiler's processor queries, so concurrent first calls
 * share one initialisation.
 */
#include "ui/bitmap/Processor.h"

#ifdef POKUTARA_X86
namespace ui::bitmap {

const ProcessorFeatures& processor() {
    static const ProcessorFeatures features = [] {
        __builtin_cpu_init();
        ProcessorFeatures found;
        found.ssse3 = __builtin_cpu_supports("ssse3");
        found.avx2 = __builtin_cpu_supports("avx2");
        found.avx512bw = __builtin_cpu_supports("avx512bw");
        // The wide permute code also uses avx512bw and avx512vl instructions, so this flag
        // requires all three.
        found.avx512vbmi = found.avx512bw && __builtin_cpu_supports("avx512vl") &&
                           __builtin_cpu_supports("avx512vbmi");
        return found;
    }();
    return features;
}

}  // namespace ui::bitmap
#endif
