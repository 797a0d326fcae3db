/*
 * Feeds timed presses to the double-click rule and checks which of them count as the second of a
 * pair. Each case is a list of presses with the answer expected for each, and the parameterised
 * test plays the list in order through one DoubleClicks object, as every answer depends on the
 * presses before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/DoubleClicks.h"

namespace {

struct TimedPress {
    ui::Point where;
    ui::Moment at;
    bool second;
};

struct DoubleClickCase {
    const char* name;
    std::vector<TimedPress> presses;
};

// GoogleTest finds this by its name and signature and prints the case's name instead of its raw
// bytes.
void PrintTo(const DoubleClickCase& c, std::ostream* out) {
    *out << c.name;
}

// The limits are inclusive: 500 ms and two pixels still pair, 501 ms and three pixels do not. A
// press that fails to pair starts a new one, so after 501 the press at 600 is second, only 99 ms
// later.
const DoubleClickCase cases[] = {
    {"OnOneSpotEveryOtherPress",
     {{{50, 50}, 0, false}, {{50, 50}, 40, true}, {{50, 50}, 80, false}, {{50, 50}, 120, true}}},
    {"AtTheEndOfTheTime", {{{50, 50}, 0, false}, {{50, 50}, 500, true}}},
    {"JustPastTheTime", {{{50, 50}, 0, false}, {{50, 50}, 501, false}, {{50, 50}, 600, true}}},
    {"TwoPixelsEachWay", {{{50, 50}, 0, false}, {{52, 48}, 100, true}}},
    {"ThreePixelsAcross", {{{50, 50}, 0, false}, {{53, 50}, 100, false}}},
    {"ThreePixelsDown", {{{50, 50}, 0, false}, {{50, 53}, 100, false}}},
    // The rectangle stays on the first press, however the presses after it wander.
    {"MeasuredFromTheFirstPress",
     {{{50, 50}, 0, false}, {{53, 50}, 100, false}, {{55, 50}, 200, true}}},
    {"TwoFingersFarApartEachCount",
     {{{100, 200}, 0, false}, {{300, 200}, 60, false}, {{100, 200}, 120, false},
      {{300, 200}, 180, false}}},
};

class DoubleClickRule : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClickRule, TellsTheSecondPress) {
    ui::DoubleClicks doubleClicks;
    int index = 0;
    for (const auto& press : GetParam().presses) {
        EXPECT_EQ(doubleClicks.isSecond(press.where, press.at), press.second) << "press " << index;
        ++index;
    }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Presses, DoubleClickRule, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
