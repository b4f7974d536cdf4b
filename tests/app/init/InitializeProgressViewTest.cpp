/*
 * Checks how the loading screen turns reported progress into a percentage, a slider value, a
 * caption and a rotating hint. The fixture loads the init scene in its constructor, and the tests
 * then set targets and step the engine by hand, which makes tween and hint times predictable. Both
 * looks share one bar: the start-up look takes a target as it is, while a download fraction fills
 * only the part still open. A lower target does not pull the shown percentage back; only Init
 * empties the bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InitSceneTestSupport.h"
#include "app/init/InitViewConfig.h"
#include "platform/widgets/Slider.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::InitializationState;
using Tessaly::Swishvale::App::InitViewConfig;

namespace {

class InitializeProgressViewTest : public Swishvale::App::Testing::InitSceneTest {
protected:
    // The base fixture is fully built before this body runs, so the engine and the data folder are
    // ready for the load.
    InitializeProgressViewTest() {
        LoadInitScene();
        slider = Part("InitializeProgressView/SliderLoadingBar").Get<Platform::Slider>();
    }

    // Sets the progress and lets its tween run out.
    void Progress(float value) {
        progress->SetLoadingProcessInfo(value);
        // 0.3 s outlasts the longer of the two tween times, 0.2 s, so the value has settled when
        // this returns.
        engine.RunFor(0.3, FRAME);
    }

    Platform::Slider* slider = nullptr;
};

TEST_F(InitializeProgressViewTest, TheStartUpLookShowsTheTruncatedPercentageTheBarAndTheCaptionOfTheRange) {
    struct Case {
        float value;
        const char* percentage;
        const char* caption;
    };
    // The values must rise from case to case, because a lower target would not move the bar back.
    // 0.38f is stored slightly below 0.38 and must still show 38, while 0.999 must show 99, where
    // rounding would give 100.
    const Case cases[] = {
        {0.2f, "20%", "Training the players..."},    {0.38f, "38%", "Cleaning the court..."},
        {0.65f, "65%", "Controlling the nets..."},   {0.85f, "85%", "Controlling the balls..."},
        {0.999f, "99%", "Controlling the balls..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Progress(c.value);
        EXPECT_EQ(Percentage(), c.percentage);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_FLOAT_EQ(progress->CurrentLoadingProcessValue(), c.value);
    }
}

TEST_F(InitializeProgressViewTest, ProgressToOneTakesATenthOfASecondAndKeepsTheLastCaption) {
    // Any target but 1 takes 0.2 s, out-quadratic: three quarters of the way at half time.
    progress->SetLoadingProcessInfo(0.8f);
    engine.RunFor(0.1, FRAME);
    const float halfway = progress->CurrentLoadingProcessValue();
    // At half time the ease gives 1 - 0.5 * 0.5 = 0.75, so 0.6 of the 0.8. One frame more or less
    // moves the value by about 0.04 here, which the tolerance covers.
    EXPECT_NEAR(halfway, 0.8f * 0.75f, 0.05f);
    engine.RunFor(0.11, FRAME);
    EXPECT_EQ(Percentage(), "80%");

    Progress(0.9f);
    progress->SetLoadingProcessInfo(1.0f);
    // Only the short tween ends within 0.11 s; one of 0.2 s would still stand near 98 %.
    engine.RunFor(0.11, FRAME);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_EQ(Caption(), "Controlling the balls...") << "no row holds 100 %";
}

TEST_F(InitializeProgressViewTest, ANewTargetReplacesTheRunningTween) {
    // Two launch steps within a tenth of a second: the slower, older tween must not write
    // after the newer one has ended.
    progress->SetLoadingProcessInfo(0.9f);
    // After 0.05 s the first tween has 0.15 s left and the second needs 0.1 s, so the older one
    // would end last and leave 90 % on the bar. The 0.4 s below run past both ends.
    engine.RunFor(0.05, FRAME);
    progress->SetLoadingProcessInfo(1.0f);
    engine.RunFor(0.4, FRAME);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

TEST_F(InitializeProgressViewTest, TheDownloadLookKeepsTheBarHidesTheCaptionAndShowsSpeedAndLabel) {
    EXPECT_TRUE(Shown("InitializeProgressView/TxtProgressInfo"));
    EXPECT_FALSE(Shown("InitializeProgressView/TxtDownloadSpeed"));
    EXPECT_FALSE(Shown("InitializeProgressView/TxtLoading"));
    Progress(1.0f);

    loading->SetStateToDownload();
    EXPECT_EQ(progress->State(), InitializationState::Downloading);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_FALSE(Shown("InitializeProgressView/TxtProgressInfo"));
    EXPECT_TRUE(Shown("InitializeProgressView/TxtDownloadSpeed"));
    EXPECT_TRUE(Shown("InitializeProgressView/TxtLoading"));

    // A download that begins on a full bar keeps it full; the caption is left alone.
    progress->SetLoadingProcessInfo(0.25f);
    engine.RunFor(0.3, FRAME);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(Caption(), "Controlling the balls...");

    // The view receives the speed already divided by a million and only formats it, with two
    // decimals even for zero.
    loading->SetDownloadSpeedLoadingProcessInfo(2500000.0f / 1000000.0f);
    EXPECT_EQ(TextOf("InitializeProgressView/TxtDownloadSpeed"), "2.50 mb/s");
    loading->SetDownloadSpeedLoadingProcessInfo(0.0f);
    EXPECT_EQ(TextOf("InitializeProgressView/TxtDownloadSpeed"), "0.00 mb/s");
}

TEST_F(InitializeProgressViewTest, TheShownPercentageNeverRunsBackwards) {
    // The launch's steps, a late lower step, then a download whose fractions fill what is left
    // of the bar, one of them reported out of order.
    std::vector<int> shown;
    // Samples after every frame, so a dip in the middle of a tween is caught as well as a wrong
    // end value. std::stoi reads the leading digits and stops at the percent sign.
    auto watch = [&](float value, double seconds) {
        progress->SetLoadingProcessInfo(value);
        for (double t = 0; t < seconds; t += FRAME) {
            engine.Tick(FRAME);
            shown.push_back(std::stoi(Percentage()));
        }
    };
    watch(0.5f, 0.3);
    watch(0.9f, 0.3);
    watch(0.6f, 0.3);
    EXPECT_EQ(Percentage(), "90%");

    loading->SetStateToDownload();
    // The download starts from 0.9, so 0.5 of it maps to 0.9 + 0.5 * 0.1 = 0.95. The 0.25 that
    // follows would map to 0.925, below what is shown, and changes nothing.
    watch(0.5f, 0.3);
    EXPECT_EQ(Percentage(), "95%");
    watch(0.25f, 0.3);
    EXPECT_EQ(Percentage(), "95%");
    watch(1.0f, 0.3);
    EXPECT_EQ(Percentage(), "100%");
    // Equal neighbours pass, so the bar may stand still, but a single step down fails.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(InitializeProgressViewTest, InitEmptiesTheBarKeepsTheValueAndLooksUpTheCaptionOnlyInTheStartUpLook) {
    Progress(0.5f);
    loading->SetStateToDownload();
    Progress(0.9f);
    // The download has moved the value to 0.5 + 0.9 * 0.5 = 0.95, yet the caption is still the one
    // looked up for 0.5.
    ASSERT_EQ(Caption(), "Cleaning the court...");
    const float value = progress->CurrentLoadingProcessValue();

    progress->Init(InitializationState::Downloading);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(progress->CurrentLoadingProcessValue(), value);
    EXPECT_EQ(Caption(), "Cleaning the court...");
    EXPECT_FALSE(Shown("InitializeProgressView/TxtProgressInfo"));

    progress->Init(InitializationState::Initialization);
    // The lookup goes by the kept value of 0.95, not by the emptied slider, so the caption jumps
    // to the last range.
    EXPECT_EQ(Caption(), "Controlling the balls...");
    EXPECT_TRUE(Shown("InitializeProgressView/TxtProgressInfo"));
    EXPECT_FALSE(Shown("InitializeProgressView/TxtDownloadSpeed"));
    EXPECT_FALSE(Shown("InitializeProgressView/TxtLoading"));

    // Another value only shows the next hint.
    const int hint = progress->CurrentHintIndex();
    // The value matches neither look, so the visibility set by the Init before it stays. The
    // remainder below covers a hint index of 15, which is followed by 0.
    progress->Init(static_cast<InitializationState>(7));
    EXPECT_EQ(progress->State(), static_cast<InitializationState>(7));
    EXPECT_EQ(progress->CurrentHintIndex(), (hint + 1) % 16);
    EXPECT_TRUE(Shown("InitializeProgressView/TxtProgressInfo"));
}

TEST_F(InitializeProgressViewTest, HintsChangeEveryThreeSecondsWrapAfterSixteenAndInitDoesNotRestartThem) {
    const auto& hints = InitViewConfig::HintConfigList;
    ASSERT_EQ(hints.size(), 16u);
    EXPECT_EQ(Hint(), hints[0]) << "the splash's Init shows the first";

    constexpr float STEP = 0.25f;  // exact in binary, so 12 frames are exactly 3 s
    // 11 frames are 2.75 s, one frame short of the first change.
    engine.Run(11, STEP);
    EXPECT_EQ(Hint(), hints[0]);
    engine.Run(1, STEP);
    EXPECT_EQ(Hint(), hints[1]);

    // 14 changes of 12 frames each lead from the second hint to the sixteenth.
    engine.Run(14 * 12, STEP);
    EXPECT_EQ(Hint(), hints[15]);
    engine.Run(12, STEP);
    EXPECT_EQ(Hint(), hints[0]) << "after the sixteenth the first comes again";

    progress->Init(InitializationState::Initialization);
    EXPECT_EQ(Hint(), hints[1]) << "Init shows the next hint, not the first";
}

TEST_F(InitializeProgressViewTest, TheRemainderOfTheHintClockCarriesOver) {
    const auto& hints = InitViewConfig::HintConfigList;
    // The step must not divide 3 s evenly; with 0.25 s nothing would be left over at a change and
    // the carry would go unseen.
    constexpr float STEP = 1.25f;
    engine.Run(3, STEP);  // 3.75 s: the second hint, 0.75 s kept
    EXPECT_EQ(Hint(), hints[1]);
    engine.Run(2, STEP);  // 0.75 + 2.5 = 3.25 s into it
    EXPECT_EQ(Hint(), hints[2]) << "a clock restarted at 0 would change only a frame later";
}

}  // namespace
