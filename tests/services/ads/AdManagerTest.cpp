// The advert manager over a scripted network: what a feature gets back from a show, the app's
// exit and enter handling around it, the audio switches, the interstitial gate, clicks and paid
// impressions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "platform/sdk/Attribution.h"
#include "services/ads/AdManagerTestSupport.h"
#include "services/infrastructure/ads/AdImpressionData.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::AdActivationState;
using Strings = std::vector<std::string>;

// One row of the rewarded table: a script of network events and what must be true once it has run.
struct Outcome {
    const char* name;
    // What happens after the show request.
    std::function<void(AdManagerTest&)> script;
    // Compared whole, so both the order and the number of callbacks count.
    Strings callbacks;
    bool exited;
    bool entered;
    // Enabled where no show began, Disabled where one began and ended, even if it was refused.
    AdActivationState state;
};

// All rows run on one fixture. The row's name picks the conditions before the show request, and
// its script raises the network's events after it. Rows with an empty script are settled by the
// request alone.
TEST_F(AdManagerTest, ARewardedShowEndsInTheOutcomesCallbacksWithTheAppExitedBeforeAndEnteredAfter) {
    auto& adapter = Network();
    // The steps take the fixture as an argument, so the table's scripts can chain them in any
    // order.
    auto open = [](AdManagerTest& t) { t.Network().RaiseOnRewardedVideoOpenedEvent(); };
    auto reward = [](AdManagerTest& t) { t.Network().RaiseOnRewardedVideoSuccessEvent("ENTER_COURT"); };
    auto close = [](AdManagerTest& t) { t.Network().RaiseOnRewardedVideoClosedEvent(); };
    auto fail = [](AdManagerTest& t) { t.Network().RaiseOnRewardedVideoFailedEvent(); };
    const std::vector<Outcome> outcomes = {
        {"no network", [](AdManagerTest&) {}, {}, false, false, AdActivationState::Enabled},
        {"no advert ready", [](AdManagerTest&) {}, {}, false, false, AdActivationState::Enabled},
        {"reward, then close",
         [&](AdManagerTest& t) { open(t), reward(t), close(t); },
         {"success"},
         true,
         true,
         AdActivationState::Disabled},
        {"closed without reward",
         [&](AdManagerTest& t) { open(t), close(t); },
         {"closed"},
         true,
         true,
         AdActivationState::Disabled},
        {"reward after the close",
         [&](AdManagerTest& t) { open(t), close(t), reward(t); },
         {"closed", "success"},
         true,
         true,
         AdActivationState::Disabled},
        // The network's failed event between the show and the open: it never displayed.
        {"fails to display",
         [&](AdManagerTest& t) { fail(t), close(t); },
         {"closed"},
         true,
         true,
         AdActivationState::Disabled},
        // A load failure once the advert is up is not this advert's failure.
        {"a load failure while open",
         [&](AdManagerTest& t) { open(t), fail(t), close(t); },
         {"closed"},
         true,
         true,
         AdActivationState::Disabled},
        // The checks passed, then the service refused the show itself.
        {"show refused after the checks",
         [](AdManagerTest&) {},
         {"closed"},
         true,
         true,
         AdActivationState::Disabled},
    };
    // The manager, network and journal carry over from row to row, so whatever a row reads is
    // cleared or set again first.
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        ran.clear();
        journal.calls.clear();
        // A std::string, so that the comparisons below compare text and not pointers.
        const std::string name = outcome.name;
        Platform::Device::SetInternetReachability(
            name == "no network" ? Platform::NetworkReachability::NotReachable
                                 : Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        adapter.rewardedReady = name != "no advert ready";
        // A show asks the network twice: the first answer passes the manager's check, the second
        // refuses the show itself. Both answers are used up within this row, so the queue is empty
        // again afterwards.
        if (name == "show refused after the checks") adapter.allowAnswers = {true, false};

        ShowRewarded();
        // A refused show has already ended when the request returns, so it is left out here
        // although the app was exited for it.
        EXPECT_EQ(ads->OnAdShowing(), outcome.exited && name != "show refused after the checks");
        outcome.script(*this);

        EXPECT_EQ(ran, outcome.callbacks);
        // The journal adds " while showing" to a call made while the advert mark is set. An exact
        // match on the plain name therefore checks the order too: an exit after the mark would be
        // written as "ExitApp while showing" and count as 0.
        EXPECT_EQ(Journaled("ExitApp"), outcome.exited ? 1 : 0) << "the exit handling runs before the mark";
        EXPECT_EQ(Journaled("EnterApp(ad)"), outcome.entered ? 1 : 0) << "the enter handling runs after it";
        EXPECT_FALSE(ads->OnAdShowing());
        EXPECT_EQ(ads->ActivationState(), outcome.state);
        // Entry 0 is the exit, so the show must be entry 1. The refused row has no such entry to
        // look for.
        if (outcome.exited && name != "show refused after the checks") {
            EXPECT_EQ(journal.calls.at(1), "show rewarded ENTER_COURT") << "shown after the exit handling";
        }
    }
}

// Both endings, a normal close and a failure to display, must run the "closed" callback and not
// "success".
TEST_F(AdManagerTest, AnInterstitialEndsThroughItsClosedCallbackAndAsksForTheNext) {
    for (const bool displays : {true, false}) {
        SCOPED_TRACE(displays ? "shown" : "fails to display");
        ran.clear();
        journal.calls.clear();
        // The load counter is not reset between the two passes, so only its growth is compared.
        const int loads = Network().interstitialLoads;
        ShowInterstitial(Common::AdPlacementName::GAME_END_WIN);
        // Comparing the whole journal also shows that the exit ran before the advert was marked as
        // showing.
        EXPECT_EQ(journal.calls, (Strings{"ExitApp", "show interstitial GAME_END_WIN"}));
        EXPECT_TRUE(ads->OnAdShowing());
        if (displays) {
            Network().RaiseOnInterstitialOpenedEvent();
            Network().RaiseOnInterstitialClosedEvent();
        } else {
            Network().RaiseOnInterstitialShowFailEvent("NO_FILL", "the network had nothing to show");
        }
        EXPECT_EQ(ran, Strings{"closed"});
        EXPECT_EQ(Journaled("EnterApp(ad)"), 1);
        EXPECT_FALSE(ads->OnAdShowing());
        EXPECT_EQ(ads->ActivationState(), AdActivationState::Disabled);
        EXPECT_EQ(Network().interstitialLoads - loads, displays ? 1 : 0)
            << "after a close, the next one is asked";
        // A late close of the advert that failed ends nothing a second time.
        Network().RaiseOnInterstitialClosedEvent();
        EXPECT_EQ(ran, Strings{"closed"});
    }

    ran.clear();
    // The caller gets no callback at all here, so code that waits for "closed" must check
    // availability before it asks for a show.
    Network().interstitialReady = false;
    ShowInterstitial();
    EXPECT_TRUE(ran.empty()) << "none ready: no callback, the caller asked first";
    EXPECT_EQ(ads->ActivationState(), AdActivationState::Enabled);
}

// The opened event is what switches the audio off and the closed event what restores it. In
// between, the earlier values are held in the settings store under SAVED_AUDIO_SETTINGS.
TEST_F(AdManagerTest, TheAudioSwitchesAreOffWhileAnAdvertIsOpenAndComeBackAsTheyWere) {
    const char* names[] = {"Music", "MusicCourt", "Sfx"};
    auto switches = [&] {
        std::vector<bool> values;
        for (const char* name : names) values.push_back(audio->GetAudioSettings(name));
        return values;
    };
    auto set = [&](std::vector<bool> values) {
        // The count matches `names`, so a list passed in must hold three values in that order.
        for (int i = 0; i < 3; ++i) audio->SetAudioSettings(names[i], values[i]);
    };
    // The two patterns are opposites, so each switch is restored once from on and once from off. A
    // restore that simply turned everything on would fail.
    for (const std::vector<bool>& before :
         {std::vector<bool>{true, false, true}, std::vector<bool>{false, true, false}}) {
        set(before);
        ShowRewarded();
        Network().RaiseOnRewardedVideoOpenedEvent();
        EXPECT_EQ(switches(), (std::vector<bool>{false, false, false}));
        Network().RaiseOnRewardedVideoClosedEvent();
        EXPECT_EQ(switches(), before);
        // The saved values must go once they are restored, since a later Begin would otherwise
        // apply them over newer choices.
        EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey(AdManager::SAVED_AUDIO_SETTINGS));
    }

    // A display failure never switched them off: they stay.
    set({true, false, true});
    ShowRewarded();
    Network().RaiseOnRewardedVideoFailedEvent();
    EXPECT_EQ(switches(), (std::vector<bool>{true, false, true}));

    // The app is killed while an advert is open: the next begin puts the switches back.
    ShowRewarded();
    Network().RaiseOnRewardedVideoOpenedEvent();
    Network().RaiseOnRewardedVideoOpenedEvent();  // a second open must not save the silence
    // The first manager stops listening before its successor starts. The new one shares none of
    // its fields, so it can only learn the earlier switches from the settings store.
    ads->UnRegister();
    Platform::SettingsStore::Shared().Reload();
    auto* next = Platform::SceneObject::Create("AdManager")->AddBehaviour<AdManager>();
    next->Begin();
    EXPECT_EQ(switches(), (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey(AdManager::SAVED_AUDIO_SETTINGS));
    // TearDown unregisters this manager, so it is registered again to keep the calls in pairs.
    ads->Register();
}

// The second row passes the gate, and each of the others differs from it in one condition, so a
// refusal can be traced to that condition.
TEST_F(AdManagerTest, TheInterstitialGateWantsEnoughCareerMatchesNoNoAdsAndAPlayerWhoIsNotValuable) {
    // The limit is inclusive: with 5 wanted, 4 matches are refused and 5 are enough.
    AdConfig().InterstitialAdsConfig.MatchCount = 5;
    // These are references into the repositories' own data, so the assignments in the loop change
    // what the gate sees without a save or a reload.
    auto& career = App::RepositoryContainer::Instance()
                       .Get<App::RepositorySlot::Stats>()
                       ->DataCollection()
                       ->StatsData.CareerData;
    auto& profile = App::RepositoryContainer::Instance()
                        .Get<App::RepositorySlot::PlayerProfile>()
                        ->DataCollection()
                        ->PlayerProfileData;
    struct Case {
        const char* name;
        int matches;
        bool noAdsPeriod;
        bool bought;
        bool valuable;
        bool allowed;
    };
    const Case cases[] = {
        {"four matches", 4, false, false, false, false},
        {"five matches", 5, false, false, false, true},
        {"a free no-ads period", 5, true, false, false, false},
        {"bought no-ads", 5, false, true, false, false},
        {"a valuable player", 5, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        career.TotalMatchCount = c.matches;
        NoAds().NoAdsRewardGiven = c.noAdsPeriod;
        // The end date lies ahead in every row, including the allowed one, so a future date
        // without NoAdsRewardGiven must not close the gate.
        NoAds().EndDate = Platform::DateTime::UtcNow().AddHours(1);
        NoAds().IsNoAdsPurchased = c.bought;
        profile.CountryCode = c.valuable ? "DE" : "";
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::PlayerProfile>()
            ->SetPlayerValuableState(c.valuable);
        EXPECT_EQ(ads->AllowShowInterstitialVideo(), c.allowed);
    }

    // A period that has ended keeps no adverts away.
    career.TotalMatchCount = 5;
    // The flag stays set as in the free period's row, and only the date differs: one second past
    // instead of an hour ahead.
    NoAds().NoAdsRewardGiven = true;
    NoAds().EndDate = Platform::DateTime::UtcNow().AddSeconds(-1);
    NoAds().IsNoAdsPurchased = false;
    // The last row left the player valuable, which closes the gate by itself, so that is undone
    // before the date is tested.
    App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>()->SetPlayerValuableState(
        false);
    EXPECT_TRUE(ads->AllowShowInterstitialVideo());
}

TEST_F(AdManagerTest, APlacementReachesTheServiceAsItsName) {
    EXPECT_TRUE(ads->IsRewardedVideoAvailable(AdPlacementName::SKIP_BOX_UNLOCK));
    ShowRewarded(AdPlacementName::SKIP_BOX_UNLOCK);
    // One question comes from the availability call and two from the show: the manager's check and
    // then the service's own. All three must carry the same name.
    EXPECT_EQ(Network().askedPlacements, (Strings{"SKIP_BOX_UNLOCK", "SKIP_BOX_UNLOCK", "SKIP_BOX_UNLOCK"}));
    EXPECT_EQ(Journaled("show rewarded SKIP_BOX_UNLOCK"), 1);
    EXPECT_EQ(ads->CurrentAdPlacementName(), AdPlacementName::SKIP_BOX_UNLOCK);
}

TEST_F(AdManagerTest, OnlyAClickAtTheFreeBoxsOneMoreOfferIsSent) {
    auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    // Fixed balances give the event known values to report, while the level is read from its
    // manager instead of being assumed.
    currency->UpdateCoin(340);
    currency->UpdateGem(25);
    const int level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>()->Level();
    // Drops whatever the setup and the balance updates logged, so the counts below come from the
    // clicks alone.
    Platform::Analytics::ClearLoggedEvents();

    Network().RaiseOnRewardedVideoClickedEvent("FREE_TV_REWARD");
    EXPECT_TRUE(Platform::Analytics::LoggedEvents().empty());

    Network().RaiseOnRewardedVideoClickedEvent("FREE_BOX_OPEN_ONE_MORE");
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(Platform::Analytics::LoggedEvents().size(), 1u);
    const Platform::AnalyticsEvent& event = Platform::Analytics::LoggedEvents()[0];
    EXPECT_EQ(event.name, "FreeBox_Ad_Clicked");
    // The event may carry more parameters after these, so only the first three are compared, by
    // position.
    ASSERT_GE(event.parameters.size(), 3u);
    EXPECT_EQ(event.parameters[0], (Platform::AnalyticsParameter{"Level", level}));
    EXPECT_EQ(event.parameters[1], (Platform::AnalyticsParameter{"Balance_Gold", 340}));
    EXPECT_EQ(event.parameters[2], (Platform::AnalyticsParameter{"Balance_Gem", 25}));
}

TEST_F(AdManagerTest, APaidImpressionSendsOneRevenueRecordAndOneAdImpression) {
    Infrastructure::Services::Ads::AdImpressionData impression;
    impression.Revenue = 0.0125;
    impression.Placement = "ENTER_COURT";
    impression.Precision = "estimated";
    impression.AdNetwork = "StandInNetwork";
    impression.Currency = "USD";
    impression.AdUnit = "a1b2c3d4e5f60718";
    impression.AdFormat = "REWARDED";
    impression.AdPlatform = "AppLovinMax";
    Network().RaiseOnAdImpressionSuccessEvent(impression);
    // The event also accepts a value of another type. It must be ignored, which the two counts of
    // exactly 1 below confirm.
    Network().RaiseOnAdImpressionSuccessEvent(std::string("not an impression record"));

    const std::vector<Platform::AttributionAdRevenue>& revenues = Platform::Attribution::TrackedAdRevenues();
    ASSERT_EQ(revenues.size(), 1u) << "the attribution's revenue record";
    // None of the impression's fields set above holds this value, so it does not come from the
    // impression. The impression's platform is checked in the analytics event instead.
    EXPECT_EQ(revenues[0].Source, "ironsource_sdk");
    // Exact equality works because the revenue is passed on without arithmetic. A detour through
    // float would change 0.0125 and fail here.
    EXPECT_EQ(revenues[0].Revenue, 0.0125);
    EXPECT_EQ(revenues[0].Currency, "USD");
    EXPECT_EQ(revenues[0].AdRevenueNetwork, "StandInNetwork");
    EXPECT_EQ(revenues[0].AdRevenueUnit, "a1b2c3d4e5f60718");
    EXPECT_EQ(revenues[0].AdRevenuePlacement, "ENTER_COURT");
    ASSERT_EQ(Platform::Analytics::LoggedEvents().size(), 1u);
    const Platform::AnalyticsEvent& event = Platform::Analytics::LoggedEvents()[0];
    EXPECT_EQ(event.name, "ad_impression");
    // The last two parameters are not the impression's own, so they are cut off before the
    // comparison. If the number of parameters added at the end changes, this 2 must change with
    // it.
    const std::vector<Platform::AnalyticsParameter> own(event.parameters.begin(), event.parameters.end() - 2);
    EXPECT_EQ(own, (std::vector<Platform::AnalyticsParameter>{
                       {"ad_format", "REWARDED"},
                       {"ad_platform", "AppLovinMax"},
                       {"ad_unit_name", "a1b2c3d4e5f60718"},
                       {"ad_source", "StandInNetwork"},
                       {"currency", "USD"},
                       {"value", 0.0125},
                       {"placement", "ENTER_COURT"},
                       {"precision", "estimated"},
                   }));
}

// Two directions are covered: availability travels from the network through the manager to its
// listeners, and the engine's pause travels down to the network.
TEST_F(AdManagerTest, TheAppsPauseReachesTheNetworkAndTheAvailabilityReachesTheViews) {
    std::vector<bool> heard;
    ads->OnRewardedAdStateChangedEvent.Add(
        [&](Core::KEventSender sender, const Application::Managers::RewardedAdStateChangedEventArgs& e) {
            // Listeners must see the manager as the sender, not the network that raised the event.
            EXPECT_EQ(sender, ads);
            heard.push_back(e.IsAvailable);
        });
    Network().RaiseOnRewardedVideoStateChangedEvent(true);
    EXPECT_EQ(heard, std::vector<bool>{true});

    ads->LoadRewardedVideo();
    // The counter starts at 0 with the fixture, so 1 also shows that the setup asked for no
    // rewarded load.
    EXPECT_EQ(Network().rewardedLoads, 1);
    engine.Tick(FRAME);  // the manager's object has started
    journal.calls.clear();
    engine.Pause(true);
    engine.Pause(false);
    // One adapter serves both the rewarded and the interstitial kind, so it hears each change
    // twice.
    EXPECT_EQ(journal.calls, (Strings{"pause", "pause", "resume", "resume"})) << "once per kind";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
