#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "bitmap/ChannelMasks.h"

// The converter's arithmetic stands in for a rounded division; it must give exactly the
// quotient for every value of every channel width and position a mask can have.
namespace {

using ui::bitmap::ChannelConverter;
using ui::bitmap::SixteenBitConverter;

std::uint32_t roundedStretch(std::uint32_t value, std::uint32_t top) {
    return (value * 255 + top / 2) / top;
}

// Narrow: below eight bits. A channel's top value (its mask shifted down to bit 0) is always
// odd, and may have gaps that no value has bits in.
TEST(ChannelConverter, NarrowChannelsStretchToTheRoundedQuotient) {
    for (std::uint32_t top = 1; top < 128; top += 2) {
        for (int shift : {0, 5, 24}) {
            const ChannelConverter convert({top << shift, 0, 0});
            for (std::uint32_t value = 0; value <= top; ++value) {
                ASSERT_EQ(convert(value << shift), roundedStretch(value & top, top) << 16)
                    << "top " << top << " shifted " << shift << ", value " << value;
            }
        }
    }
}

TEST(ChannelConverter, MaskWithGapsStretchesWhatItCovers) {
    const std::uint32_t mask = 0b1010'0000;  // top value 0b101
    const ChannelConverter convert({0, 0, mask});
    EXPECT_EQ(convert(0xFF), roundedStretch(5, 5));
    EXPECT_EQ(convert(0b1000'0000), roundedStretch(4, 5));
    EXPECT_EQ(convert(0b0101'1111), 0u);
}

TEST(ChannelConverter, WideChannelsKeepTheirTopEightBits) {
    const ChannelConverter convert({0xFFF0'0000, 0x000F'FC00, 0x0000'03FF});
    EXPECT_EQ(convert(0xABC0'0000), 0xAB0000u);
    EXPECT_EQ(convert(0x000A'BC00), 0x00AB00u);  // ten bits 0x2AF: the top eight 0xAB
    EXPECT_EQ(convert(0x0000'03FF), 0x0000FFu);
    EXPECT_EQ(ChannelConverter({0xFFFF'FFFF, 0, 0})(0x8000'0000), 0x800000u);
}

TEST(ChannelConverter, EmptyMaskGivesNothing) {
    EXPECT_EQ(ChannelConverter({0, 0, 0})(0xFFFF'FFFF), 0u);
}

// The 16-bit arithmetic must agree with the converter on every pixel value. Every mask of
// adjacent bits has its numbers; a mask with gaps may have none, but if it has them they
// must agree too.
TEST(SixteenBitConverter, GivesTheConvertersValueForEveryPixel) {
    std::vector<std::uint32_t> masks;
    for (int width = 1; width <= 16; ++width) {
        for (int shift = 0; width + shift <= 17; ++shift) {  // one past bit 15: half outside
            masks.push_back(((1u << width) - 1) << shift);
        }
    }
    const std::vector<std::uint32_t> withGaps = {0b1010'0000, 0b1001'0110'0000, 0x5555};
    masks.insert(masks.end(), withGaps.begin(), withGaps.end());
    for (std::uint32_t mask : masks) {
        const ui::bitmap::ChannelMasks channels{mask, mask >> 1, 0};
        const auto narrow = SixteenBitConverter::find(channels);
        const bool adjacent = std::has_single_bit((mask >> std::countr_zero(mask)) + 1);
        ASSERT_TRUE(narrow || !adjacent) << "mask " << mask;
        if (!narrow) {
            continue;
        }
        const ChannelConverter convert(channels);
        for (std::uint32_t raw = 0; raw <= 0xFFFF; ++raw) {
            ASSERT_EQ((*narrow)(static_cast<std::uint16_t>(raw)), convert(raw))
                << "mask " << mask << ", pixel " << raw;
        }
    }
}

}  // namespace
