/*
 * Decodes the bytes of each listed form in memory and compares pictures. A form's name becomes its
 * test's name, so names must be unique and alphanumeric.
 */
#include <gtest/gtest.h>

#include "AcceptedForms.h"
#include "bitmap/BitmapReader.h"

namespace bitmaptest {
namespace {

class AcceptedForm : public testing::TestWithParam<Form> {};

TEST_P(AcceptedForm, DecodesToTheExpectedPixels) {
    EXPECT_EQ(ui::decodeBitmap(GetParam().bitmap.bytes()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, AcceptedForm, testing::ValuesIn(acceptedForms),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bitmaptest
