#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/Layout.h"

// The application object keeps every failure out of the event loop and shows it in one box.
namespace {

// A small window with a timer and a label whose handlers a test supplies.
class TestForm : public ui::Form {
  public:
    std::function<void()> onTick;
    ui::Timer* Timer1 = nullptr;
    ui::Label* Label1 = nullptr;

    explicit TestForm(ui::Application& application) : ui::Form(application) {
        loadLayout(
            "window Form1 caption=\"test\" width=64 height=48\n"
            "label Label1 box=0,0,64,16 font=Tahoma size=12 colour=#FFFFFF\n"
            "timer Timer1 interval=10 ontimer=Tick\n",
            {}, {{"Tick", [this] { onTick(); }}});
        Timer1 = &component<ui::Timer>("Timer1");
        Label1 = &component<ui::Label>("Label1");
    }
};

// A window whose create event notes whether the label it keeps is in place by then.
class KeepingForm : public ui::Form {
  public:
    ui::Label* Label1 = nullptr;
    bool labelAtCreate = false;

    explicit KeepingForm(ui::Application& application) : ui::Form(application) {
        loadLayout(
            "window Form1 caption=\"test\" width=64 height=48 oncreate=Create\n"
            "label Label1 box=0,0,64,16 font=Tahoma size=12 colour=#FFFFFF\n",
            {}, {{"Create", [this] { labelAtCreate = Label1 != nullptr; }}},
            [this] { Label1 = &component<ui::Label>("Label1"); });
    }
};

// A window with one timer of the interval given.
template <int interval>
class IntervalForm : public ui::Form {
  public:
    explicit IntervalForm(ui::Application& application) : ui::Form(application) {
        loadLayout(
            "window Form1 caption=\"test\" width=64 height=48\n"
            "timer Timer1 interval=" +
                std::to_string(interval) + " ontimer=Tick\n",
            {}, {{"Tick", [] {}}});
    }
};

// A backend whose own services fail, as a broken system's might.
class FailingBackend : public ui::headless::HeadlessBackend {
  public:
    bool textFails = false;
    bool quitFails = false;

    void drawText(ui::Picture& frame, ui::Baseline baseline, ui::Rect clip, const std::string& text,
                  const ui::Font& font) override {
        if (textFails) {
            throw std::runtime_error("no font");
        }
        HeadlessBackend::drawText(frame, baseline, clip, text, font);
    }
    void quit() override {
        if (quitFails) {
            throw std::runtime_error("cannot quit");
        }
        HeadlessBackend::quit();
    }
};

struct Running {
    FailingBackend backend;
    ui::Application application{backend};
    TestForm* form = nullptr;

    Running() {
        application.Initialize();
        form = &application.CreateForm<TestForm>();
        application.Run();
    }
};

TEST(Application, TimerThatThrowsOnEveryTickShowsOneBoxAtATime) {
    Running r;
    r.form->onTick = [] { throw std::runtime_error("tick failed"); };
    int open = 0;
    int mostOpen = 0;
    r.backend.answerBox = [&](const ui::MessageBoxDescription&) {
        mostOpen = std::max(mostOpen, ++open);
        r.backend.advance(100);  // the player reads the box for ten of the timer's intervals
        --open;
    };
    r.form->Timer1->setEnabled(true);
    r.backend.advance(1000);
    EXPECT_EQ(mostOpen, 1);
    // Due at 10, then at once after each box closes: 110, 210, ... 1010, as the last box
    // ran the clock past the end.
    ASSERT_EQ(r.backend.boxesShown.size(), 11u);
    EXPECT_EQ(r.backend.boxesShown.back().text, "tick failed.");
    EXPECT_TRUE(r.form->Timer1->Enabled());
}

TEST(Application, BoxIsShownWithNoExceptionInFlight) {
    Running r;
    r.form->onTick = [] { throw std::runtime_error("tick failed"); };
    int inFlight = -1;
    bool current = true;
    r.backend.answerBox = [&](const ui::MessageBoxDescription&) {
        inFlight = std::uncaught_exceptions();
        current = static_cast<bool>(std::current_exception());
    };
    r.form->Timer1->setEnabled(true);
    r.backend.advance(10);
    EXPECT_EQ(inFlight, 0);
    EXPECT_FALSE(current);
}

TEST(Application, FailureWithoutATextOfItsOwnGetsAGeneralOne) {
    Running r;
    r.form->onTick = [] { throw 42; };
    r.form->Timer1->setEnabled(true);
    r.backend.advance(10);
    ASSERT_EQ(r.backend.boxesShown.size(), 1u);
    EXPECT_EQ(r.backend.boxesShown[0].text, "不明なエラーが発生しました.");
    EXPECT_EQ(r.backend.boxesShown[0].icon, ui::MessageIcon::error);
}

// No modal loop runs inside a paint: the box comes from the loop, once the paint is over.
TEST(Application, FailingPaintShowsOneBoxOnceThePaintHasEnded) {
    Running r;
    r.form->Label1->setCaption("x");
    r.backend.textFails = true;
    r.backend.answerBox = [&](const ui::MessageBoxDescription&) {
        r.backend.frame();  // the box uncovers the window, which repaints and fails again
    };
    const ui::Picture& frame = r.backend.frame();
    EXPECT_EQ(frame.width, 64);
    EXPECT_TRUE(r.backend.boxesShown.empty());
    r.backend.advance(0);
    ASSERT_EQ(r.backend.boxesShown.size(), 1u);
    EXPECT_EQ(r.backend.boxesShown[0].text, "no font.");
}

TEST(Application, TimerIntervalBelowOneMillisecondIsALayoutFault) {
    FailingBackend backend;
    ui::Application application(backend);
    application.Initialize();
    EXPECT_THROW(application.CreateForm<IntervalForm<0>>(), ui::LayoutError);
    EXPECT_THROW(application.CreateForm<IntervalForm<-5>>(), ui::LayoutError);
    EXPECT_NO_THROW(application.CreateForm<IntervalForm<1>>());
}

TEST(Application, CreateEventFindsTheComponentsTheFormKeeps) {
    FailingBackend backend;
    ui::Application application(backend);
    application.Initialize();
    EXPECT_TRUE(application.CreateForm<KeepingForm>().labelAtCreate);
}

TEST(ApplicationDeathTest, CreateFormBeforeInitializeSaysWhatWasWrong) {
    EXPECT_DEATH(
        {
            FailingBackend backend;
            ui::Application application(backend);
            application.CreateForm<KeepingForm>();
        },
        "misuse: Application.Initialize must come before CreateForm");
}

TEST(Application, FailingCloseRequestIsShown) {
    Running r;
    r.backend.quitFails = true;
    r.backend.requestClose();
    ASSERT_EQ(r.backend.boxesShown.size(), 1u);
    EXPECT_EQ(r.backend.boxesShown[0].text, "cannot quit.");
}

}  // namespace
