#include <gtest/gtest.h>

#include "seam/DeviceText.h"

namespace {

// The message line's placement at the scales screens commonly have: the face the size times
// the scale, the baseline and the clip's edges on the nearest device pixel.
TEST(DeviceText, TheLineLandsOnTheNearestDevicePixels) {
    const ui::PlacedText scene{
        {251.5, 430}, {112, 416, 408, 17}, "レンタ゛セヨ！", {"Tahoma", 16, true, 0xFFFFFF}};
    const struct {
        double scale;
        ui::Baseline baseline;
        ui::Rect clip;
        int pixelHeight;
    } cases[] = {
        {1, {251.5, 430}, {112, 416, 408, 17}, 16},
        {1.25, {314.375, 538}, {140, 520, 510, 21}, 20},
        {1.5, {377.25, 645}, {168, 624, 612, 26}, 24},
        {2, {503, 860}, {224, 832, 816, 34}, 32},
        {3, {754.5, 1290}, {336, 1248, 1224, 51}, 48},
    };
    for (const auto& c : cases) {
        const ui::PlacedText device = ui::onDevice(scene, c.scale);
        EXPECT_EQ(device.baseline, c.baseline) << c.scale;
        EXPECT_EQ(device.clip, c.clip) << c.scale;
        EXPECT_EQ(device.font.pixelHeight, c.pixelHeight) << c.scale;
        EXPECT_EQ(device.text, scene.text);
        EXPECT_TRUE(device.font.bold);
    }
}

}  // namespace
