// The mediation SDK's stand-in, by its timeline on the frame loop: the SDK starts on the
// next frame, a load answers after one second (or fails without fill), a show plays the
// queued outcome with the app paused from display to just before hidden, and a plain
// panel covers the screen meanwhile. Every call lands in Ads.jsonl, the SDK key never.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/json/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// A quarter of a second is exact in binary, so four frames add up to exactly one second and a test
// can stop precisely one frame before an answer is due.
constexpr float FRAME = 0.25f;
const std::string UNIT = "a1b2c3d4e5f60718";

// Writes down every callback of both kinds and the app's pause, with the engine's time.
class MaxSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(_folder.Path());
        engine.PauseChanged.Add([this](bool paused) { Note(paused ? "paused" : "resumed"); });
        MaxSdk::OnSdkInitializedEvent().Add([this] { Note("initialized"); });
        // Both kinds have the same set of events, so one loop subscribes to both and a prefix
        // tells them apart in the timeline.
        for (MaxAdCallbacks* kind : {&MaxSdk::Rewarded(), &MaxSdk::Interstitial()}) {
            const std::string prefix = kind == &MaxSdk::Rewarded() ? "rewarded " : "inter ";
            // The prefix is captured by value because the local string is gone once the loop moves
            // on, long before a callback runs.
            kind->OnAdLoadedEvent.Add(
                [this, prefix](const std::string&, const MaxAdInfo&) { Note(prefix + "loaded"); });
            kind->OnAdLoadFailedEvent.Add([this, prefix](const std::string&, const MaxErrorInfo& e) {
                Note(prefix + "load failed " + std::string(EnumName(e.Code)));
            });
            kind->OnAdDisplayFailedEvent.Add(
                [this, prefix](const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) {
                    Note(prefix + "display failed " + std::string(EnumName(e.Code)));
                });
            kind->OnAdDisplayedEvent.Add([this, prefix](const std::string&, const MaxAdInfo& info) {
                Note(prefix + "displayed " + info.Placement);
            });
            kind->OnAdClickedEvent.Add(
                [this, prefix](const std::string&, const MaxAdInfo&) { Note(prefix + "clicked"); });
            kind->OnAdReceivedRewardEvent.Add([this, prefix](const std::string&, const MaxReward&,
                                                             const MaxAdInfo&) { Note(prefix + "reward"); });
            kind->OnAdRevenuePaidEvent.Add([this, prefix](const std::string&, const MaxAdInfo& info) {
                revenue.push_back(info);
                Note(prefix + "revenue");
            });
            kind->OnAdHiddenEvent.Add([this, prefix](const std::string&, const MaxAdInfo&) {
                // Unscaled time goes on while the app is paused, so it can measure an advert that
                // pauses the app for its whole length.
                hiddenAt = engine.UnscaledTime();
                Note(prefix + "hidden");
            });
        }
    }

    void Note(const std::string& what) { timeline.push_back(what); }
    void RunFor(double seconds) { engine.RunFor(seconds, FRAME); }

    // Loads the unit of the kind and lets the answer come.
    void LoadReady(bool rewarded) {
        // Clearing the timeline afterwards keeps the "loaded" entry out of what the tests compare.
        rewarded ? MaxSdk::LoadRewardedAd(UNIT) : MaxSdk::LoadInterstitial(UNIT);
        RunFor(MaxSdk::LOAD_SECONDS);
        timeline.clear();
    }

    Testing::TempFolder _folder;
    Engine engine;
    std::vector<std::string> timeline;
    std::vector<MaxAdInfo> revenue;
    // Negative means that no hidden callback has come since the last reset.
    double hiddenAt = -1.0;
};

TEST_F(MaxSdkTest, TheSdkStartsOnTheNextFrame) {
    MaxSdk::InitializeSdk();
    EXPECT_TRUE(timeline.empty()) << "never inside the call";
    engine.Tick(FRAME);
    EXPECT_EQ(timeline, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(MaxSdk::IsInitialized());
}

TEST_F(MaxSdkTest, ALoadAnswersAfterOneSecondAndWithoutFillFailsUntilFillReturns) {
    MaxSdk::LoadRewardedAd(UNIT);
    // Asked for again while the first load is under way: it joins that load, so only one "loaded"
    // is expected.
    MaxSdk::LoadRewardedAd(UNIT);
    // Three frames, 0.75 seconds, leave the load one frame short of its answer.
    RunFor(MaxSdk::LOAD_SECONDS - FRAME);
    EXPECT_TRUE(timeline.empty()) << "not before one second";
    engine.Tick(FRAME);
    EXPECT_EQ(timeline, (std::vector<std::string>{"rewarded loaded"})) << "a load under way answers once";
    EXPECT_TRUE(MaxSdk::IsRewardedAdReady(UNIT));
    EXPECT_FALSE(MaxSdk::IsInterstitialReady(UNIT)) << "each kind has its own advert";

    timeline.clear();
    MaxSdk::SetFill(false);
    MaxSdk::LoadInterstitial(UNIT);
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(timeline, (std::vector<std::string>{"inter load failed NoFill"}));
    MaxSdk::SetFill(true);
    // A failed load leaves the unit free to be loaded again, with no other step in between.
    MaxSdk::LoadInterstitial(UNIT);
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(timeline.back(), "inter loaded");
}

// Plays each case from a fresh load to the end and compares the whole timeline. A watched rewarded
// advert gives the reward before the revenue, and an interstitial gives revenue only. A skipped
// one gives neither, and one that fails to display never pauses the app, so there is nothing to
// resume.
TEST_F(MaxSdkTest, AShowPlaysTheQueuedOutcomeWithTheAppPausedFromDisplayToJustBeforeHidden) {
    struct Case {
        bool rewarded;
        std::vector<MaxAdOutcome> queued;
        std::vector<std::string> timeline;
        double length;  // from the show to the hidden callback
    };
    const std::vector<Case> cases = {
        {true,
         {},
         {"paused", "rewarded displayed PLACE", "rewarded reward", "rewarded revenue", "resumed",
          "rewarded hidden"},
         MaxSdk::REWARDED_SECONDS},
        {true,
         {MaxAdOutcome::Skip},
         {"paused", "rewarded displayed PLACE", "resumed", "rewarded hidden"},
         0.0},
        {true, {MaxAdOutcome::Fail}, {"rewarded display failed AdDisplayFailed"}, -1.0},
        {true,
         {MaxAdOutcome::Click},
         {"paused", "rewarded displayed PLACE", "rewarded clicked", "rewarded reward", "rewarded revenue",
          "resumed", "rewarded hidden"},
         MaxSdk::REWARDED_SECONDS},
        {false,
         {MaxAdOutcome::Watch},
         {"paused", "inter displayed PLACE", "inter revenue", "resumed", "inter hidden"},
         MaxSdk::INTERSTITIAL_SECONDS},
        {false, {MaxAdOutcome::Skip}, {"paused", "inter displayed PLACE", "resumed", "inter hidden"}, 0.0},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case because a show uses up its advert, even when the outcome is
        // Fail.
        LoadReady(c.rewarded);
        for (MaxAdOutcome outcome : c.queued) MaxSdk::QueueOutcome(outcome);
        hiddenAt = -1.0;
        // Taken at the call, while the advert appears on the next frame. This is why one FRAME is
        // added to the length below.
        const double shownAt = engine.UnscaledTime();
        c.rewarded ? MaxSdk::ShowRewardedAd(UNIT, "PLACE") : MaxSdk::ShowInterstitial(UNIT, "PLACE");
        EXPECT_FALSE(c.rewarded ? MaxSdk::IsRewardedAdReady(UNIT) : MaxSdk::IsInterstitialReady(UNIT))
            << "used up by its show";
        // The same span serves both kinds, and the extra second leaves room for the frame before
        // display.
        RunFor(MaxSdk::REWARDED_SECONDS + 1.0);
        const std::string name = std::string(c.rewarded ? "rewarded " : "inter ") +
                                 std::string(EnumName(c.queued.empty() ? MaxAdOutcome::Watch : c.queued[0]));
        EXPECT_EQ(timeline, c.timeline) << name;
        if (c.length >= 0) {
            // For a skip the length is 0, so the hidden callback is expected 0.25 seconds after
            // the call.
            EXPECT_NEAR(hiddenAt - shownAt, c.length + FRAME, 1e-6) << name << ": shown a frame on";
        }
        EXPECT_FALSE(engine.IsPaused()) << name;
        EXPECT_FALSE(MaxSdk::IsShowing()) << name;
    }
    // Only the default watch, the click and the watched interstitial pay, in that order, so index
    // 2 is the interstitial.
    ASSERT_EQ(revenue.size(), 3u);
    EXPECT_DOUBLE_EQ(revenue[0].Revenue, MaxSdk::STAND_IN_REVENUE);
    EXPECT_EQ(revenue[0].NetworkName, "StandInNetwork");
    EXPECT_EQ(revenue[0].RevenuePrecision, "estimated");
    EXPECT_EQ(revenue[0].AdFormat, "REWARDED");
    EXPECT_EQ(revenue[2].AdFormat, "INTER");
    EXPECT_EQ(revenue[2].Placement, "PLACE");
}

TEST_F(MaxSdkTest, AShowWithoutAReadyAdvertOrOverAnotherFailsToDisplay) {
    MaxSdk::ShowRewardedAd(UNIT, "PLACE");
    engine.Tick(FRAME);
    EXPECT_EQ(timeline, (std::vector<std::string>{"rewarded display failed FullscreenAdNotReady"}));

    // Both adverts are loaded first, so the second show can only be refused because the first has
    // the screen.
    LoadReady(true);
    LoadReady(false);
    MaxSdk::ShowRewardedAd(UNIT, "PLACE");
    MaxSdk::ShowInterstitial(UNIT, "OTHER");
    // One frame answers both shows, in the order they were called.
    engine.Tick(FRAME);
    EXPECT_EQ(timeline, (std::vector<std::string>{"paused", "rewarded displayed PLACE",
                                                  "inter display failed FullscreenAdAlreadyShowing"}));
    EXPECT_TRUE(MaxSdk::IsInterstitialReady(UNIT)) << "the refused advert is still there";
}

TEST_F(MaxSdkTest, APlainPanelCoversTheScreenWhileAnAdvertShows) {
    // Same size as the captured image, so drawing units and pixels coincide in the checks below.
    Camera::SetScreenSize({200.0f, 100.0f});
    // Records a new draw list on every call, so it reports what would be drawn now rather than on
    // an earlier frame.
    auto panelDrawn = [] {
        DrawList list;
        DrawRegistry::Current().RecordFrame(list);
        return Testing::Drawn(list, "MaxSdk/Panel", DrawCommand::Kind::Rect) != nullptr;
    };
    LoadReady(true);
    MaxSdk::ShowRewardedAd(UNIT, "PLACE");
    EXPECT_FALSE(panelDrawn());
    engine.Tick(FRAME);
    EXPECT_TRUE(MaxSdk::IsShowing());
    EXPECT_TRUE(panelDrawn());
    const PixelImage shot = Screenshot::CaptureImage(200, 100);
    // A 20 by 20 corner has 400 pixels and all must match, so a panel with a margin or rounded
    // corners would fail.
    EXPECT_EQ(Testing::CountNear(shot, DrawRect{0, 0, 20, 20}, MaxSdk::PANEL_COLOR, 0.03f), 400)
        << "corner to corner, not the black background";
    // The rectangle spans 80 to 120 and 35 to 65, centred on (100, 50). Any near-white pixel is
    // enough, so the check does not depend on the shape of the letters.
    EXPECT_GT(Testing::CountNear(shot, DrawRect{80, 35, 40, 30}, Color::White(), 0.2f), 0)
        << "\"AD\" in the middle";
    RunFor(MaxSdk::REWARDED_SECONDS);
    EXPECT_FALSE(panelDrawn());
}

// Makes five calls and expects four lines, as the readiness question is not logged. No frame runs
// before the file is read, so a line has to be written inside the call itself.
TEST_F(MaxSdkTest, EveryCallButTheReadinessQuestionsIsOneJsonLineWithoutTheKey) {
    MaxSdk::SetSdkKey("SECRET-KEY");
    MaxSdk::InitializeSdk();
    MaxSdk::LoadRewardedAd(UNIT);
    MaxSdk::IsRewardedAdReady(UNIT);
    // The load has not answered yet, so no advert is ready, but the call is logged all the same.
    MaxSdk::ShowRewardedAd(UNIT, "ENTER_COURT");
    const std::string text = _folder.Read(MaxSdk::LOG_FILE_NAME);
    EXPECT_EQ(text.find("SECRET-KEY"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_NE(text.find(R"("call":"SetSdkKey")"), std::string::npos);
    // Compares raw text, so the order of the fields and the lack of spaces are part of what is
    // checked.
    EXPECT_NE(text.find(R"("call":"ShowRewardedAd","adUnitId":"a1b2c3d4e5f60718","placement":"ENTER_COURT")"),
              std::string::npos);
    EXPECT_EQ(MaxSdk::CallCount("LoadRewardedAd"), 1);
    EXPECT_EQ(MaxSdk::Calls().size(), 4u);
}

}  // namespace
}  // namespace Tessaly::Platform
