#include <gtest/gtest.h>

#include "ui/bitmap/ChannelMasks.h"

// The converter's arithmetic stands in for a rounded division; it must give exactly the
// quotient for every value of every channel width and position a mask can have.
namespace {

using ui::bitmap::ChannelConverter;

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

}  // namespace
