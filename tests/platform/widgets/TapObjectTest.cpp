// A scripted tap-object lands where a finger would press the widget, and says so when it
// cannot.

#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/headless/InputScript.h"
#include "platform/widgets/Button.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

// Sets up a button nested in a panel and a runner that feeds a script to the engine frame by
// frame. The click count tells whether a tap reached the button, and a log capture in each test
// tells what the script step reported.
class TapObjectTest : public WidgetTest {
protected:
    TapObjectTest() {
        Image* panel = PlaceImage(Root(), "Panel", {1400, 300}, {400, 200});
        // Positions count from the parent's lower left corner. The panel's corner is at 1200, 200,
        // so the button's centre stands at 1300, 250 on screen.
        button = PlaceImage(panel->Object(), "Retry", {100, 50}, {120, 60})->Object().AddBehaviour<Button>();
        button->Clicked.Add([this] { ++clicks; });
        engine.Tick(FRAME);
    }

    // Steps fall due by the engine's unscaled time, so the thirty frames must reach past the last
    // time in the script. A failed parse ends this helper only, not the test that called it.
    void Run(const std::string& text) {
        std::string error;
        auto script = InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        for (int frame = 0; frame < 30; ++frame) {
            // Input is applied before the tick so that the same frame handles it.
            script->Apply(engine.UnscaledTime(), {});
            engine.Tick(FRAME);
        }
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(TapObjectTest, AimsAtTheCentreOfTheWidgetOnScreenAndClicksItInOneFrame) {
    DrawRect bounds = button->Object().Get<RectTransform>()->ScreenBounds();
    auto point = ScreenPointOf("Canvas/Panel/Retry");
    ASSERT_TRUE(point);
    ExpectNear(*point, {bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});
    LogCapture log;
    Run("0.1 tap-object Canvas/Panel/Retry\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "tap-object"));
}

TEST_F(TapObjectTest, WarnsNamingWhatItHitWhenTheWidgetIsCoveredAndTapsThereAllTheSame) {
    // The cover is centred on the button's screen position and reaches 150 each way, so it hides
    // the 120 x 60 button completely.
    PlaceImage(Root(), "Cover", {1300, 250}, {300, 300});
    LogCapture log;
    Run("0.1 tap-object Canvas/Panel/Retry\n");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "covered (Path: Canvas/Panel/Retry, Hit: Canvas/Cover)"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapObjectTest, SkipsInactiveAndOffScreenObjectsWithAWarning) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* warning;
    };
    // The cases share one button. The panel is made active again after each, but the move to 5000
    // is not undone, so that case has to stay last.
    for (const Case& c :
         {Case{"inactive", [&] { button->Object().Parent()->SetActive(false); }, "no active object"},
          Case{"off screen",
               [&] {
                   button->Object().Get<RectTransform>()->SetAnchoredPosition({5000, 50});
               },
               "off screen"}}) {
        c.arrange();
        engine.Tick(FRAME);
        LogCapture log;
        Run("0 tap-object Canvas/Panel/Retry\n");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
        EXPECT_EQ(clicks, 0) << c.name;
        button->Object().Parent()->SetActive(true);
    }
}

// A tap-when-shown waits through a cover and an inactive parent, lands once on the first frame
// the widget can be reached, and leaves the steps after it to their own times.
TEST_F(TapObjectTest, TapWhenShownWaitsForTheWidgetAndTapsItOnce) {
    Image* cover = PlaceImage(Root(), "Cover", {1300, 250}, {300, 300});
    button->Object().Parent()->SetActive(false);
    engine.Tick(FRAME);
    std::string error;
    auto script = InputScript::Parse("0.1 tap-when-shown Canvas/Panel/Retry\n0.5 tap 10 10\n", error);
    ASSERT_TRUE(script) << error;
    LogCapture log;
    // The times are absolute engine times, so successive calls need rising values. The script is
    // kept between calls, and with it the step that is still waiting.
    auto runUntil = [&](double seconds) {
        while (engine.UnscaledTime() < seconds) {
            script->Apply(engine.UnscaledTime(), {});
            engine.Tick(FRAME);
        }
    };
    runUntil(1.0);
    // One obstacle goes at a time: the panel is active from here, but the cover still takes the
    // tap.
    button->Object().Parent()->SetActive(true);
    runUntil(2.0);
    EXPECT_EQ(clicks, 0) << "still covered";
    EXPECT_FALSE(script->Finished());
    cover->Object().SetActive(false);
    runUntil(3.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(script->Finished());
    // A further second of frames shows that the finished step does not tap again.
    runUntil(4.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "tap-when-shown: shown"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "tap-object"));
}

TEST_F(TapObjectTest, TapWhenShownGivesUpWithTheTapObjectWarningAfterItsWait) {
    button->Object().Parent()->SetActive(false);
    engine.Tick(FRAME);
    std::string error;
    auto script = InputScript::Parse("0 tap-when-shown Canvas/Panel/Retry\n", error);
    ASSERT_TRUE(script) << error;
    LogCapture log;
    // The step is due at once, so running a second past the longest wait is enough for it to give
    // up. Using the constant keeps this true if the wait changes.
    while (engine.UnscaledTime() < InputScript::TAP_WAIT_SECONDS + 1.0) {
        script->Apply(engine.UnscaledTime(), {});
        engine.Tick(FRAME);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no active object (Path: Canvas/Panel/Retry)"));
    EXPECT_TRUE(script->Finished());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
