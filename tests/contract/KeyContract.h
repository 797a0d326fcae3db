#pragma once

// The keyboard cases every backend must pass (the table in keys.txt, which the browser's
// tests run too): keys pressed with the play field focused, and the clicks they must fire
// at its centre. Each backend's tests supply a driver that delivers keys as its system
// does, at the table's times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"

namespace contract {

enum class Stroke { space, enter, heldSpace, otherKey };

struct KeyStep {
    Stroke stroke = Stroke::otherKey;
    int ms = 0;
};

struct KeyCase {
    std::string name;
    int clicks = 0;
    int repeats = 1;
    int every = 0;
    std::vector<KeyStep> steps;
};

// The table's cases, as the build read them (KeyTable.cmake).
inline const std::vector<KeyCase>& keyCases() {
    static const std::vector<KeyCase> cases = {
#include "KeyCases.inc"
    };
    return cases;
}

// A window whose centre is a picture of its own: a press anywhere else on it misses.
class KeyForm : public ui::Form {
  public:
    int hits = 0;
    int misses = 0;

    explicit KeyForm(ui::Application& application) : ui::Form(application) {
        loadLayout(
            "window Form1 caption=\"keys\" width=640 height=480\n"
            "image Image1 box=0,0,640,480 onclick=Miss\n"
            "image Image2 box=318,238,4,4 onclick=Hit\n",
            {}, {{"Hit", [this] { ++hits; }}, {"Miss", [this] { ++misses; }}});
    }
};

class KeyDriver {
  public:
    virtual ~KeyDriver() = default;
    // A key at `ms` on the driver's clock, which only runs forward.
    virtual void press(Stroke stroke, int ms) = 0;
    // Lets the backend deliver what it has been given.
    virtual void settle() = 0;
};

// Runs every case, each well after the one before, so that none is a double press of the
// last.
inline void runKeyCases(KeyDriver& driver, const KeyForm& form) {
    constexpr int caseSpacing = 700;  // ms
    int start = caseSpacing;
    for (const auto& c : keyCases()) {
        const int before = form.hits;
        int last = start;
        for (int round = 0; round < c.repeats; ++round) {
            for (const auto& step : c.steps) {
                last = start + round * c.every + step.ms;
                driver.press(step.stroke, last);
            }
        }
        driver.settle();
        EXPECT_EQ(form.hits - before, c.clicks) << c.name;
        start = last + caseSpacing;
    }
    EXPECT_EQ(form.misses, 0);
}

}  // namespace contract
