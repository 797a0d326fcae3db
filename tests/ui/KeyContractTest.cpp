// The keyboard contract on the headless backend, whose keys are the layer's own.
#include "KeyContract.h"
#include "backends/headless/HeadlessBackend.h"

namespace {

class HeadlessKeyDriver : public contract::KeyDriver {
  public:
    explicit HeadlessKeyDriver(ui::headless::HeadlessBackend& headless) : headless_(headless) {}

    // A key the layer does not know never reaches it.
    void press(contract::Stroke stroke, int ms) override {
        // The table's times are absolute while advance takes a step: with the clock at 100, a
        // stroke at 130 advances it by 30. Strokes must come in time order, or the step is
        // negative.
        headless_.advance(ms - static_cast<int>(headless_.now()));
        switch (stroke) {
            case contract::Stroke::space:
                return headless_.key(ui::Key::space);
            case contract::Stroke::enter:
                return headless_.key(ui::Key::enter);
            case contract::Stroke::heldSpace:
                // The flag marks the repetition of a key still down; a fresh press leaves it out.
                return headless_.key(ui::Key::space, true);
            case contract::Stroke::otherKey:
                return;
        }
    }
    void settle() override {}

  private:
    ui::headless::HeadlessBackend& headless_;
};

TEST(HeadlessKeyContract, EveryCaseOfTheTable) {
    ui::headless::HeadlessBackend headless;
    ui::Application application(headless);
    application.Initialize();
    const auto& form = application.CreateForm<contract::KeyForm>();
    application.Run();
    // Keeps a reference to the backend, which is declared first and so outlives it.
    HeadlessKeyDriver driver(headless);
    contract::runKeyCases(driver, form);
}

}  // namespace
