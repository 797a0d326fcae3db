#pragma once

// The press cases every backend must pass (the table in presses.txt, which the browser's
// tests run too): presses and releases with their times and places, and the clicks they
// must fire on a window whose whole client area is one clickable picture. Each backend's
// tests supply a driver that delivers input as its system does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"

namespace contract {

struct Step {
    bool press = false;
    ui::PointerId pointer = 1;
    ui::Point at;
    int ms = 0;
};

struct PressCase {
    std::string name;
    int clicks = 0;
    bool mouseOnly = false;
    bool severalFingers = false;
    int repeats = 1;
    int every = 0;
    std::vector<Step> steps;
};

// The table's cases, as the build read them (PressTable.cmake).
inline const std::vector<PressCase>& pressCases() {
    static const std::vector<PressCase> cases = {
#include "PressCases.inc"
    };
    return cases;
}

// The window the presses land on.
class PressForm : public ui::Form {
  public:
    int clicks = 0;

    explicit PressForm(ui::Application& application) : ui::Form(application) {
        loadLayout(
            "window Form1 caption=\"presses\" width=640 height=480\n"
            "image Image1 box=0,0,640,480 onclick=Click\n",
            {}, {{"Click", [this] { ++clicks; }}});
    }
};

class PressDriver {
  public:
    virtual ~PressDriver() = default;
    // Input at client pixels, `ms` on the driver's input clock, which only runs forward.
    virtual void press(ui::Point at, int ms) = 0;
    virtual void release(ui::Point at, int ms) = 0;
    // A driver whose system has several pointers down at once is given the cases that need
    // them, and each step's pointer; one that has not gives every step to its one pointer.
    virtual bool severalPointers() const { return false; }
    virtual void pressOf(ui::PointerId, ui::Point at, int ms) { press(at, ms); }
    virtual void releaseOf(ui::PointerId, ui::Point at, int ms) { release(at, ms); }
    // Lets the backend deliver what it has been given.
    virtual void settle() = 0;
};

// Runs every case, each on a round of the input clock well after the one before.
inline void runPressCases(PressDriver& driver, const PressForm& form) {
    constexpr int caseSpacing = 10'000;  // ms
    int start = caseSpacing;
    for (const auto& c : pressCases()) {
        if (c.severalFingers && !driver.severalPointers()) {
            continue;
        }
        const int before = form.clicks;
        for (int round = 0; round < c.repeats; ++round) {
            for (const auto& step : c.steps) {
                const int ms = start + round * c.every + step.ms;
                if (step.press) {
                    driver.pressOf(step.pointer, step.at, ms);
                } else {
                    driver.releaseOf(step.pointer, step.at, ms);
                }
            }
        }
        driver.settle();
        EXPECT_EQ(form.clicks - before, c.clicks) << c.name;
        start += caseSpacing;
    }
}

}  // namespace contract
