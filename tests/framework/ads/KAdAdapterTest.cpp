// The adapter base: every wrapper runs its one hook, a show asks the allow hook first, a
// load never does, the kinds left alone refuse, and a raise makes one record for all.

#include <gtest/gtest.h>

#include <any>

#include "RecordingAdAdapter.h"

namespace Tessaly::Services::Ads {
namespace {

using Testing::RecordingAdAdapter;

// Each row gets a new adapter and makes two shows, one rewarded and one interstitial. With allow
// true the list holds four entries, the question before the show for each kind; with allow false
// only the two questions remain.
TEST(KAdAdapterTest, AShowAsksItsAllowHookAndShowsOnlyWhenAllowed) {
    struct Case {
        bool allow;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true,
                               {"OnAllowShowRewardedVideo:P", "OnShowRewardedAd:P",
                                "OnAllowShowInterstitialAd:P", "OnShowInterstitialAd:P"}},
                          Case{false, {"OnAllowShowRewardedVideo:P", "OnAllowShowInterstitialAd:P"}}}) {
        RecordingAdAdapter adapter;
        adapter.allow = c.allow;
        // The value returned by the show is the allow hook's answer, so a caller can tell a
        // refused show from one that went through.
        EXPECT_EQ(adapter.ShowRewardedVideo("P"), c.allow);
        EXPECT_EQ(adapter.ShowInterstitialAd("P"), c.allow);
        EXPECT_EQ(adapter.calls, c.calls) << "allow " << c.allow;
    }
}

TEST(KAdAdapterTest, ALoadRunsItsHookWithoutAskingTheAllowHook) {
    RecordingAdAdapter adapter;
    // With allow false, a load that consulted its allow hook would be stopped, or for the
    // interstitial kind would leave an extra entry. Both load hooks still run.
    adapter.allow = false;
    adapter.LoadInterstitialAd();
    adapter.LoadRewardedAd();
    EXPECT_EQ(adapter.calls, (std::vector<std::string>{"OnLoadInterstitialAd", "OnLoadRewardedAd"}));
    // Asked after the list has been compared, because OnAllowLoadInterstitialAd records itself as
    // well and would add a third entry.
    EXPECT_FALSE(adapter.AllowLoadInterstitialAd("P")) << "the allow hook still answers when asked";
}

// The recorder overrides no embedded hook, so the refusals come from the base's defaults. The
// empty list shows that an embedded request does not stray into a rewarded or interstitial hook.
TEST(KAdAdapterTest, AKindLeftAtItsDefaultsRefusesEverything) {
    RecordingAdAdapter adapter;
    EXPECT_FALSE(adapter.AllowShowEmbeddedAd("P"));
    EXPECT_FALSE(adapter.AllowLoadEmbeddedAd("P"));
    EXPECT_FALSE(adapter.ShowEmbeddedAd("P"));
    adapter.LoadEmbeddedAd();
    EXPECT_TRUE(adapter.calls.empty()) << "no hook of the adapter's own ran";
}

TEST(KAdAdapterTest, LifeCycleAndPauseRunOneHookEach) {
    RecordingAdAdapter adapter;
    adapter.Build();
    adapter.Begin();
    adapter.ReBegin();
    adapter.OnApplicationPause(true);
    adapter.AddEvents();
    adapter.RemoveEvents();
    adapter.End();
    EXPECT_EQ(adapter.calls, (std::vector<std::string>{"OnBuild", "OnBegin", "OnReBegin", "OnPause:1",
                                                       "OnAddEvents", "OnRemoveEvents", "OnEnd"}));
}

TEST(KAdAdapterTest, ARaiseHandsEverySubscriberTheOneRecordInOrder) {
    RecordingAdAdapter adapter;
    adapter.RaiseOnInterstitialLoadFailEvent("NoFill", "none") /* nobody listens: nothing happens */;
    // Holds the address of the record each subscriber saw, not a copy. The addresses are compared
    // after the raise has returned but not followed, since the record need not outlive the raise.
    std::vector<std::pair<int, const KAdServiceInterstitialLoadFailEventArgs*>> heard;
    for (int subscriber : {1, 2}) {
        // The subscriber number is captured by value, because the loop variable is gone by the
        // time the event is raised; heard and adapter outlive the raise and are captured by
        // reference.
        adapter.OnInterstitialLoadFailEvent.Add(
            [&heard, &adapter, subscriber](Core::KEventSender sender,
                                           const KAdServiceInterstitialLoadFailEventArgs& e) {
                EXPECT_EQ(sender, &adapter);
                EXPECT_EQ(e.Error, "NoFill");
                EXPECT_EQ(e.Description, "none");
                heard.emplace_back(subscriber, &e);
            });
    }
    adapter.RaiseOnInterstitialLoadFailEvent("NoFill", "none");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 1) << "first subscriber first";
    EXPECT_EQ(heard[0].second, heard[1].second) << "one record for both";

    std::any data;
    adapter.OnAdImpressionSuccessEvent.Add(
        [&data](Core::KEventSender, const KAdServiceAdImpressionSuccessEventArgs& e) { data = e.Data; });
    adapter.RaiseOnAdImpressionSuccessEvent(std::any(0.5));
    // The pointer form of any_cast gives null for an empty any or another type. Stopping here
    // keeps the value form on the next line from throwing when the payload did not arrive as a
    // double.
    ASSERT_NE(std::any_cast<double>(&data), nullptr);
    EXPECT_DOUBLE_EQ(std::any_cast<double>(data), 0.5);
}

}  // namespace
}  // namespace Tessaly::Services::Ads
