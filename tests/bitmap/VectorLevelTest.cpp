/*
 * Checks how the vector level is chosen: the lower of the level asked for by name and the one the
 * processor has, or the processor's own when the name is unset, empty or unknown. The last test
 * checks the running reader against the environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "bitmap/Processor.h"

namespace {

using ui::bitmap::VectorLevel;

TEST(VectorLevel, AskedLevelIsCappedAtWhatTheProcessorHas) {
    struct Case {
        const char* asked;
        VectorLevel available;
        VectorLevel chosen;
    };
    const Case cases[] = {
        {nullptr, VectorLevel::avx2, VectorLevel::avx2},
        {"", VectorLevel::avx512, VectorLevel::avx512},
        {"baseline", VectorLevel::avx512vbmi, VectorLevel::baseline},
        {"ssse3", VectorLevel::avx2, VectorLevel::ssse3},
        {"avx512", VectorLevel::avx512vbmi, VectorLevel::avx512},
        {"avx512vbmi", VectorLevel::avx2, VectorLevel::avx2},
        {"AVX2", VectorLevel::avx512, VectorLevel::avx512},  // unknown: the processor's own
        {"sse9", VectorLevel::ssse3, VectorLevel::ssse3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::bitmap::chosenLevel(c.asked, c.available), c.chosen)
            << (c.asked != nullptr ? c.asked : "(unset)");
    }
}

TEST(VectorLevel, EveryLevelIsFoundByItsName) {
    for (auto level : {VectorLevel::baseline, VectorLevel::ssse3, VectorLevel::avx2,
                       VectorLevel::avx512, VectorLevel::avx512vbmi}) {
        // An unknown name gives an empty optional, which equals no level.
        EXPECT_EQ(ui::bitmap::levelNamed(ui::bitmap::levelName(level)), level);
    }
}

// The tests run once for each level: the reader must really be at most at the one asked.
TEST(VectorLevel, ReaderRunsAtMostAtTheLevelAsked) {
    const char* asked = std::getenv("POKUTARA_BITMAP_VECTORS");
    if (asked == nullptr) {
        GTEST_SKIP() << "no level asked";
    }
    const auto level = ui::bitmap::levelNamed(asked);
    // Must stop the test on an unknown name, because the next line dereferences the optional.
    ASSERT_TRUE(level.has_value()) << asked;
    // Not equality: the processor may have less than was asked.
    EXPECT_LE(ui::bitmap::processor().level, *level);
}

}  // namespace
