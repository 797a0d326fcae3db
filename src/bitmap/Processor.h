#pragma once

// The pixel loops use vector instructions beyond the baseline the program is built for,
// where the processor running it has them. (Built for x86 only.)
#include <optional>
#include <string_view>

namespace ui::bitmap {

// Each level has the instructions of those below it.
enum class VectorLevel { baseline, ssse3, avx2, avx512, avx512vbmi };

// What a level is called in POKUTARA_BITMAP_VECTORS: "baseline", "ssse3", "avx2",
// "avx512" (with its byte and word instructions) or "avx512vbmi".
std::string_view levelName(VectorLevel level);
std::optional<VectorLevel> levelNamed(std::string_view name);

// What the processor has, whatever is asked.
VectorLevel levelOfProcessor();

// The level to use: `available`, or the one `asked` names if that is lower. An unknown
// name is reported on the standard error and left out of account.
VectorLevel chosenLevel(const char* asked, VectorLevel available);

struct ProcessorFeatures {
    VectorLevel level = VectorLevel::baseline;

    bool ssse3() const { return level >= VectorLevel::ssse3; }
    bool avx2() const { return level >= VectorLevel::avx2; }
    // Permutes of single bytes across a whole 64-byte register (with the 512-bit byte and
    // narrower-register instructions that come with it).
    bool avx512vbmi() const { return level >= VectorLevel::avx512vbmi; }
};

// The level the processor has, capped at the one POKUTARA_BITMAP_VECTORS names if it
// names one, so that benchmarks and tests reach every narrower path on one machine.
ProcessorFeatures featuresToUse();

// featuresToUse(), asked once, on first use. Inline, as the pixel loops ask it for every
// row.
inline const ProcessorFeatures& processor() {
    static const ProcessorFeatures features = featuresToUse();
    return features;
}

}  // namespace ui::bitmap
