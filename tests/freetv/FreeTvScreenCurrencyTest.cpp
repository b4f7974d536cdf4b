/*
 * Checks the gold screen in two parts: a table of seconds against the exact rich text of the
 * countdown, and a fixture that places a screen under a new root and shows it in different states
 * of the cycle. The screen reaches the fixture's gold record through a pointer, and that record
 * points at the fixture's config. ShowWith therefore rewrites the one record and hands it over
 * again before each show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "freetv/application/data/FreeTVRewardConfigData.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/mvc/MvcFactory.h"

// The Free TV gold screen on its own: the countdown's text and which of the watch button and
// the countdown the cycle's state shows.
namespace Tessaly::Swishvale::Testing {
namespace {

using FreeTV::FreeTvScreenGoldUI;
using Platform::DateTime;

// 59.5 rounds to the even 60 and so reads as 1 M, while 58.5 rounds down to 58. 3630 is an hour
// and 30 seconds: the seconds are dropped and a zero minute part is left out. Hour and minute
// parts end in a space, the seconds part does not.
TEST(FreeTvScreenCurrencyText, TheCountdownRoundsHalvesToEvenAndDropsSecondsFromOneMinute) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {45.0, "45<size=70%> S</size>"},
        {90.0, "1<size=70%> M</size> "},
        {59.5, "1<size=70%> M</size> "},
        {58.5, "58<size=70%> S</size>"},
        {7260.0, "2<size=70%> H</size> 1<size=70%> M</size> "},
        {3630.0, "1<size=70%> H</size> "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeTvScreenGoldUI::RemainingTimeText(c.seconds), c.text) << c.seconds;
}

class FreeTvScreenGoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Clock::SetManual(
            DateTime::FromParts(2026, 1, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc)->ToUnixMs());
        root = Platform::SceneObject::Create("Root");
        screen = Mvc::MvcFactory::Instance().PlaceView<FreeTvScreenGoldUI>(*root);
        config.MaxRewardAmount = 600;
        config.RewardOrder = {50, 75, 100};
        gold.Config = &config;
    }
    void TearDown() override { Platform::Clock::UseSystem(); }

    // Without a cycle EndDate is MinValue and timeLeft has no effect. 600 equals MaxRewardAmount,
    // so nothing is left to earn; 125 leaves 475.
    void ShowWith(bool cycleSet, bool timeLeft, bool allowanceLeft) {
        const DateTime now = DateTime::UtcNow();
        gold.EndDate = !cycleSet ? DateTime::MinValue() : now.AddSeconds(timeLeft ? 90.0 : -5.0);
        gold.RewardedAmount = allowanceLeft ? 125 : 600;
        auto data = std::make_shared<FreeTV::FreeTvScreenGoldUIData>();
        data->RewardData = &gold;
        screen->SetData(std::move(data));
        screen->Show();
    }

    // The frame loop the screen's light-sweep routine runs on.
    Platform::Engine engine;
    Platform::SceneObject* root = nullptr;
    FreeTvScreenGoldUI* screen = nullptr;
    Data::FreeTVGoldRewardConfigData config;
    Data::FreeTVGoldRewardData gold;
};

TEST_F(FreeTvScreenGoldTest, TheCyclesStateChoosesTheButtonOrTheCountdown) {
    ASSERT_NE(screen, nullptr);
    struct Case {
        bool cycleSet, timeLeft, allowanceLeft;
        bool countdown, button;
    } cases[] = {
        {false, false, true, false, true}, {false, false, false, false, true},
        {true, true, true, false, true},   {true, true, false, true, false},
        {true, false, true, false, false}, {true, false, false, false, false},
    };
    for (const Case& c : cases) {
        ShowWith(c.cycleSet, c.timeLeft, c.allowanceLeft);
        SCOPED_TRACE(testing::Message() << c.cycleSet << c.timeLeft << c.allowanceLeft);
        EXPECT_EQ(screen->References().GoTimeContainer->ActiveSelf(), c.countdown);
        EXPECT_EQ(screen->References().GoButtonContainer->ActiveSelf(), c.button);
        EXPECT_EQ(screen->References().TxtAmount->Text(), "50") << "the first step's amount";
        // Spent allowance alone decides this once a cycle is set, so it also holds for the case
        // whose time has run out and which shows neither container.
        EXPECT_EQ(screen->IsInActiveCooldown(), c.cycleSet && !c.allowanceLeft);
        screen->Hide();
    }
    ShowWith(true, true, false);
    EXPECT_EQ(screen->References().TxtRemainingTime->Text(), "1<size=70%> M</size> ");
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
