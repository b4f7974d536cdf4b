// The no-ads manager: when the free period is offered, the claim and the backend's replies,
// the timer to the period's end, when the end popup comes, and the finished-match counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppStateDataRepository.h"
#include "services/ads/NoAdsTestSupport.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using NoAdsManagerTest = NoAdsTest;

TEST_F(NoAdsManagerTest, TheOfferWantsNoGrantEnoughCareerMatchesAndAListedCountry) {
    Start();
    struct Case {
        const char* name;
        bool given;
        int matches;
        const char* country;
        bool allowed;
    };
    const Case cases[] = {
        {"at MatchCount in the prediction list", false, 3, "US", true},
        {"listed for regular interstitials only", false, 3, "FR", true},
        {"one match short", false, 2, "US", false},
        {"already granted", true, 9, "US", false},
        {"a country in neither list", false, 3, "DE", false},
        {"no country", false, 3, "", false},
        {"a code differing in case", false, 3, "us", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoAds().NoAdsRewardGiven = c.given;
        Career().TotalMatchCount = c.matches;
        Profile().CountryCode = c.country;
        EXPECT_EQ(noAds->AllowShowNoAdsRewardPopup(), c.allowed);
    }

    // Without the title data no country is listed.
    NoAds().NoAdsRewardGiven = false;
    Profile().CountryCode = "US";
    Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData.reset();
    EXPECT_FALSE(noAds->AllowShowNoAdsRewardPopup());
}

TEST_F(NoAdsManagerTest, AClaimStoresTheServersDatesAndRunsTheTimerToTheirEnd) {
    Start();
    noAds->ShowNoAdsRewardPopup();
    Settle();
    ASSERT_TRUE(Popups().IsPopupOpen("NoAdsRewardPopup"));
    AnswerPeriod(true, 86400.0);
    const Platform::DateTime claimedAt = Platform::DateTime::UtcNow();
    Tap(offer->BtnClaim());
    EXPECT_FALSE(Popups().IsPopupOpen("NoAdsRewardPopup")) << "the offer closes at once";
    Run(0.5);

    ASSERT_EQ(Sent(GIVE), 1);
    EXPECT_EQ(FunctionCalls().back().at("FunctionParameter"), Platform::Json::object());
    EXPECT_EQ(log.Count("NoAdsManager.RequestCommand_GiveNoAdsReward"), 1);
    EXPECT_EQ(log.Count("NoAdsManager.OnRequestSuccess_GiveNoAdsReward"), 1);
    EXPECT_TRUE(NoAds().NoAdsRewardGiven);
    EXPECT_EQ(NoAds().StartDate.ToUnixMs(), claimedAt.ToUnixMs());
    EXPECT_EQ(NoAds().EndDate.ToUnixMs(), claimedAt.AddSeconds(86400.0).ToUnixMs());
    EXPECT_TRUE(noAds->IsNoAdsRewardActive());
    // Saved: the file on disk holds the grant.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->Load();
    EXPECT_TRUE(NoAds().NoAdsRewardGiven);

    auto timer = Timer();
    ASSERT_TRUE(timer->IsWorking());
    // 1 s ticks up to the stored end.
    EXPECT_NEAR(timer->TimeLeft(), NoAds().EndDate.SecondsSince(Platform::DateTime::UtcNow()), 1.0);

    // A second offer still queued: its claim sends nothing.
    noAds->ShowNoAdsRewardPopup();
    Settle();
    Tap(offer->BtnClaim());
    Run(0.5);
    EXPECT_EQ(Sent(GIVE), 1);
    EXPECT_FALSE(Popups().IsPopupOpen("NoAdsRewardPopup"));
}

TEST_F(NoAdsManagerTest, AFailedReplyShowsTheErrorPopupAndKeepsTheLocalState) {
    Start();
    AnswerNext("Fail", 409, Platform::Json::object());
    noAds->GiveNoAdsReward();
    Run(0.5);
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "409");
    EXPECT_FALSE(NoAds().NoAdsRewardGiven);
    EXPECT_FALSE(Timer()->IsWorking());

    // The initialize reply likewise; a good one stores the dates but starts no timer.
    Popups().HideAll();
    errorPopup->shown.reset();
    AnswerNext("Fail", 500, Platform::Json::object());
    noAds->RequestCommand_InitializeNoAdsReward();
    Run(0.5);
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "500");
    AnswerPeriod(true, 600.0);
    noAds->RequestCommand_InitializeNoAdsReward();
    Run(0.5);
    EXPECT_EQ(Sent(INITIALIZE), 2);
    EXPECT_EQ(log.Count("NoAdsManager.OnRequestSuccess_InitializeNoAdsReward"), 2);
    EXPECT_TRUE(NoAds().NoAdsRewardGiven);
    EXPECT_FALSE(Timer()->IsWorking()) << "the timer follows the stored dates at the next begin";
}

TEST_F(NoAdsManagerTest, OfflineTheClaimOnlyLogsAndThePeriodCanBeOfferedAgain) {
    Start();
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    noAds->GiveNoAdsReward();
    Run(0.5);
    EXPECT_EQ(Sent(GIVE), 0);
    EXPECT_EQ(log.Count("NoAdsManager.OnRequestFail_GiveNoAdsReward"), 1);
    EXPECT_EQ(errorPopup->shown, nullptr);
    // The profile's read from the local backend, which knows no country, has cleared it.
    Profile().CountryCode = "US";
    EXPECT_TRUE(noAds->AllowShowNoAdsRewardPopup());
}

// With the end an hour ahead the timer stops an hour later; on the lobby's Home tab the end
// popup shows at once, on another tab it waits for the next lobby start or match end.
TEST_F(NoAdsManagerTest, AtThePeriodsEndTheEndPopupShowsAtOnceOnlyOnTheLobbysHome) {
    engine.SetAdvanceClockWithFrames(true);
    for (Lobby::LobbyMenu menu : {Lobby::LobbyMenu::Home, Lobby::LobbyMenu::Cards}) {
        SCOPED_TRACE(static_cast<int>(menu));
        Granted(3600.0);
        NoAds().NoAdsRewardEndPopupShown = false;
        // The timer follows the stored dates from the begin.
        NoAdsManager manager;
        manager.Build();
        manager.Begin();
        manager.Register();
        ASSERT_TRUE(Timer()->IsWorking());
        InLobby(menu);
        engine.RunFor(3599.0, 1.0f);
        EXPECT_FALSE(manager.IsWaitingNoAdsRewardEndPopup());
        EXPECT_TRUE(manager.IsNoAdsRewardActive());
        engine.RunFor(2.0, 1.0f);
        EXPECT_FALSE(Timer()->IsWorking());
        EXPECT_TRUE(manager.IsWaitingNoAdsRewardEndPopup());
        EXPECT_FALSE(manager.IsNoAdsRewardActive());
        Settle();
        const bool onHome = menu == Lobby::LobbyMenu::Home;
        EXPECT_EQ(Popups().IsPopupOpen("NoAdsRewardEndPopup"), onHome);
        EXPECT_EQ(NoAds().NoAdsRewardEndPopupShown, onHome);
        EXPECT_EQ(manager.AllowShowNoAdsRewardEndPopup(), !onHome) << "once shown, never again";
        Popups().HideAll();
        manager.UnRegister();
    }
}

TEST_F(NoAdsManagerTest, TheBeginWaitsForTheEndPopupOnlyForAnEndedUnshownPeriod) {
    struct Case {
        const char* name;
        bool given;
        double secondsLeft;
        bool shown;
        bool waiting;
        bool timer;
    };
    const Case cases[] = {
        {"ended, not shown", true, -10.0, false, true, false},
        {"ended, shown", true, -10.0, true, false, false},
        {"running", true, 60.0, false, false, true},
        {"never granted", false, -10.0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Granted(c.secondsLeft);
        NoAds().NoAdsRewardGiven = c.given;
        NoAds().NoAdsRewardEndPopupShown = c.shown;
        Timer()->StopTimer(false);
        auto fresh = std::make_unique<NoAdsManager>();
        fresh->Build();
        fresh->Begin();
        EXPECT_EQ(fresh->IsWaitingNoAdsRewardEndPopup(), c.waiting);
        EXPECT_EQ(fresh->AllowShowNoAdsRewardEndPopup(), c.waiting);
        EXPECT_EQ(Timer()->IsWorking(), c.timer);
    }
}

TEST_F(NoAdsManagerTest, AValuablePlayerNeverSeesTheEndPopup) {
    Granted(-10.0);
    Start();
    ASSERT_TRUE(noAds->AllowShowNoAdsRewardEndPopup());
    // "US" is a prediction country: a stored "Valuable" tag makes the player valuable; a
    // country outside that list goes by the profile's own flag.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::AppState>()->SetLTVTag("Valuable");
    EXPECT_FALSE(noAds->AllowShowNoAdsRewardEndPopup());
    Profile().CountryCode = "FR";
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>()->SetPlayerValuableState(true);
    EXPECT_FALSE(noAds->AllowShowNoAdsRewardEndPopup());
}

TEST_F(NoAdsManagerTest, AFinishedMatchCountsOnlyFromTheInterstitialLevel) {
    Start();
    struct Case {
        int level;
        int count;
    };
    const Case cases[] = {{4, 0}, {5, 1}, {9, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = c.level;
        noAds->IncreaseNoAdsMatchRequirementCount();
        EXPECT_EQ(noAds->NoAdsMatchRequirementCount(), c.count);
    }
}

TEST_F(NoAdsManagerTest, TheBoughtFlagIsSetWithoutSaving) {
    Start();
    noAds->SetNoAdsPurchasedState(true);
    EXPECT_TRUE(noAds->GetNoAdsPurchasedState());
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->Load();
    EXPECT_FALSE(noAds->GetNoAdsPurchasedState());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
