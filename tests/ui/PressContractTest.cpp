// The press contract on the headless backend, with several pointers: the layer tells
// double-clicks.
#include "PressContract.h"
#include "backends/headless/HeadlessBackend.h"

namespace {

class HeadlessPressDriver : public contract::PressDriver {
  public:
    explicit HeadlessPressDriver(ui::headless::HeadlessBackend& headless) : headless_(headless) {}

    void press(ui::Point at, int ms) override {
        // The clock moves first, so the backend takes the press at ms and not at the previous
        // event's time.
        runTo(ms);
        headless_.press(at);
    }
    void release(ui::Point at, int ms) override {
        runTo(ms);
        headless_.release(at);
    }
    bool severalPointers() const override { return true; }
    void pressOf(ui::PointerId pointer, ui::Point at, int ms) override {
        runTo(ms);
        // The pointer is passed on, so presses of two pointers may overlap and each release names
        // the one it ends.
        headless_.press(pointer, at);
    }
    void releaseOf(ui::PointerId pointer, ui::Point at, int ms) override {
        runTo(ms);
        headless_.release(pointer, at);
    }
    void settle() override {}

  private:
    ui::headless::HeadlessBackend& headless_;

    // Turns a time of the table into a step from now: at 200, runTo(450) advances by 250, and a
    // second event at 450 by 0. An earlier time would give a negative step.
    void runTo(int ms) { headless_.advance(ms - static_cast<int>(headless_.now())); }
};

TEST(HeadlessPressContract, EveryCaseOfTheTable) {
    ui::headless::HeadlessBackend headless;
    ui::Application application(headless);
    application.Initialize();
    const auto& form = application.CreateForm<contract::PressForm>();
    application.Run();
    HeadlessPressDriver driver(headless);
    contract::runPressCases(driver, form);
}

}  // namespace
