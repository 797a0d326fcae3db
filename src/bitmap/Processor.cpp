/*
 * Turns the processor's feature bits and an environment variable into one level, by way of
 * levelOfProcessor and chosenLevel; the lower of the two wins, so a request can never select
 * instructions the processor lacks.
 */
#include "bitmap/Processor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace ui::bitmap {
namespace {

// In the order of VectorLevel's enumerators: levelName indexes by the enumerator, and levelNamed
// casts the position it finds back to one.
constexpr std::array<std::string_view, 5> names = {"baseline", "ssse3", "avx2", "avx512",
                                                   "avx512vbmi"};

}  // namespace

VectorLevel levelOfProcessor() {
    __builtin_cpu_init();
    // Both are required: with only one of them the processor counts as avx2 or lower.
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) {
        return __builtin_cpu_supports("avx512vbmi") ? VectorLevel::avx512vbmi : VectorLevel::avx512;
    }
    if (__builtin_cpu_supports("avx2")) {
        return VectorLevel::avx2;
    }
    return __builtin_cpu_supports("ssse3") ? VectorLevel::ssse3 : VectorLevel::baseline;
}

std::string_view levelName(VectorLevel level) {
    return names[static_cast<std::size_t>(level)];
}

std::optional<VectorLevel> levelNamed(std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<VectorLevel>(found - names.begin());
}

VectorLevel chosenLevel(const char* asked, VectorLevel available) {
    if (asked == nullptr || *asked == '\0') {
        return available;
    }
    const auto level = levelNamed(asked);
    if (!level) {
        std::fprintf(stderr,
                     "POKUTARA_BITMAP_VECTORS=%s is no level (baseline, ssse3, avx2, avx512, "
                     "avx512vbmi): the processor's own is used\n",
                     asked);
        return available;
    }
    // Asking for avx512 where only avx2 is available gives avx2.
    return std::min(*level, available);
}

ProcessorFeatures featuresToUse() {
    return {chosenLevel(std::getenv("POKUTARA_BITMAP_VECTORS"), levelOfProcessor())};
}

}  // namespace ui::bitmap
