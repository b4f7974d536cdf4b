// The game's advert service over the two SDK stand-ins: one mediation adapter under both
// full-screen kinds, started once, loading ahead and again after every failure and
// dismissal, paying impressions as AdImpressionData; the in-scene adapter only starts its
// SDK and refuses every request. Time is the stand-in's frame loop, driven here.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdk/Adverty.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/ads/AdImpressionData.h"
#include "services/infrastructure/ads/AdService.h"
#include "services/infrastructure/ads/AdvertyAdAdapter.h"
#include "services/infrastructure/ads/AppLovinMaxAdAdapter.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {
namespace {

using Platform::MaxAdOutcome;
using Platform::MaxSdk;
using Tessaly::Services::Ads::KAdType;
namespace Ev = Tessaly::Services::Ads;

constexpr float FRAME = 0.25f;

class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::DataFolder::Set(_folder.Path()); }

    // Built and begun, the SDK started and its first two loads answered.
    void BeginAndLoad() {
        service.Build();
        service.Begin();
        // One frame answers the SDK start, which asks the loads, and LOAD_SECONDS then answers
        // them. On return LoadRewardedAd counts 1 and LoadInterstitial 2, because the first
        // rewarded load asks for one more interstitial.
        engine.RunFor(FRAME + MaxSdk::LOAD_SECONDS, FRAME);
    }
    void RunFor(double seconds) { engine.RunFor(seconds, FRAME); }
    static int Calls(const char* name) { return MaxSdk::CallCount(name); }

    Platform::Testing::TempFolder _folder;
    Platform::Engine engine;
    AdService service;
};

TEST_F(AdServiceTest, BuildRegistersOneMediationAdapterUnderBothKindsAndBeginStartsItsSdkOnce) {
    Platform::LogCapture log;
    service.Build();
    ASSERT_NE(service.MaxAdapter(), nullptr);
    EXPECT_EQ(service.Adapter(KAdType::Rewarded), service.MaxAdapter());
    EXPECT_EQ(service.Adapter(KAdType::Interstitial), service.MaxAdapter());
    EXPECT_EQ(service.Adapter(KAdType::Embedded), service.InSceneAdapter());
    service.Begin();
    service.ReBegin();
    EXPECT_EQ(Calls("SetSdkKey"), 1);
    EXPECT_EQ(Calls("InitializeSdk"), 1) << "begun twice, started once";
    EXPECT_EQ(Platform::Adverty::InitCount(), 1);
    EXPECT_EQ(service.MaxAdapter()->REWARDED_AD_UNIT_ID, "a1b2c3d4e5f60718") << "the shipped build settings";
    EXPECT_EQ(service.MaxAdapter()->INTERSTITIAL_AD_UNIT_ID, "f7e6d5c4b3a29180");
    for (const char* line : {"[AdService] - OnBuild", "[AdService] - OnBegin", "[AdService] - OnReBegin"})
        EXPECT_EQ(log.Count(line), 1) << line;

    // Without an End in between, ReBegin left the count at 1; after End, Begin raises it to 2.
    service.End();
    service.Begin();
    EXPECT_EQ(Calls("InitializeSdk"), 2) << "a begin after an end starts the SDK again";
}

TEST_F(AdServiceTest, TheSdkStartAsksOneLoadOfEachKindAndTheFirstRewardedLoadOneMoreInterstitial) {
    service.Build();
    service.Begin();
    // The SDK start is answered in this frame, but no load is yet, so each kind stands at 1.
    engine.Tick(FRAME);
    EXPECT_EQ(Calls("LoadRewardedAd"), 1);
    EXPECT_EQ(Calls("LoadInterstitial"), 1);
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(Calls("LoadInterstitial"), 2) << "the first rewarded advert loaded";
    EXPECT_TRUE(service.MaxAdapter()->InitialRewardedAdLoaded());

    // This load succeeds with InitialRewardedAdLoaded already set, so the interstitial count stays
    // at 2.
    service.LoadRewardedVideo();
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(Calls("LoadRewardedAd"), 2);
    EXPECT_EQ(Calls("LoadInterstitial"), 2) << "later rewarded loads ask for none";
}

TEST_F(AdServiceTest, ALoadFailureIsReportedAndRetriedAtOnce) {
    int rewardedFailed = 0;
    std::vector<std::string> interstitialFails;
    service.OnRewardedVideoFailedEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceRewardedVideoFailedEventArgs&) { ++rewardedFailed; });
    service.OnInterstitialLoadFailEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceInterstitialLoadFailEventArgs& e) {
            interstitialFails.push_back(e.Error + "/" + e.Description);
        });
    MaxSdk::SetFill(false);
    service.Build();
    service.Begin();
    engine.Tick(FRAME);
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(rewardedFailed, 1);
    EXPECT_EQ(interstitialFails, (std::vector<std::string>{"NoFill/No Fill"}));
    // One load from the SDK start plus one retry. The interstitial's second load is its own retry
    // too: no rewarded advert has loaded, so the extra request that follows a first rewarded
    // success does not come.
    EXPECT_EQ(Calls("LoadRewardedAd"), 2) << "asked again at once";
    EXPECT_EQ(Calls("LoadInterstitial"), 2);
    // The retry takes a full LOAD_SECONDS to fail in its turn, which paces the loop: 2 becomes 3
    // and no more.
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(Calls("LoadRewardedAd"), 3) << "one try a second: no spin";
}

TEST_F(AdServiceTest, AWatchedRewardedAdvertPaysThenAsksTheNextLoadBeforeTheClose) {
    BeginAndLoad();
    // The listeners write to one list, so the final compare checks the order across different
    // events, and a missing or repeated event fails it too.
    std::vector<std::string> heard;
    service.OnRewardedVideoOpenedEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceRewardedVideoOpenedEventArgs&) {
            heard.push_back("opened");
        });
    service.OnRewardedVideoSuccessEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceRewardedVideoSuccessEventArgs& e) {
            heard.push_back("success " + e.PlacementName);
        });
    service.OnAdImpressionSuccessEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceAdImpressionSuccessEventArgs& e) {
            // The event carries its data as std::any; the pointer form of any_cast gives null for
            // a different type, and the ASSERT then leaves only this lambda.
            const auto* data = std::any_cast<AdImpressionData>(&e.Data);
            ASSERT_NE(data, nullptr);
            heard.push_back("impression " + data->Currency + " " + data->AdPlatform + " " + data->AdFormat +
                            " " + data->Placement + " " + data->AdUnit);
        });
    service.OnRewardedVideoClosedEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceRewardedVideoClosedEventArgs&) {
            // The load count is taken at the moment of the close: 1 from BeginAndLoad plus the one
            // asked before this event makes 2. A load asked after the close would leave 1 here.
            heard.push_back("closed after load " + std::to_string(Calls("LoadRewardedAd")));
        });
    EXPECT_TRUE(service.ShowRewardedVideo("ENTER_COURT"));
    RunFor(FRAME + MaxSdk::REWARDED_SECONDS);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"opened", "success ENTER_COURT",
                                        "impression USD AppLovinMax REWARDED ENTER_COURT a1b2c3d4e5f60718",
                                        "closed after load 2"}));
    EXPECT_FALSE(service.AllowShowRewardedVideo("ENTER_COURT")) << "used up; the next one is loading";
}

TEST_F(AdServiceTest, AnInterstitialPaysOneImpressionAndItsDisplayFailureReloads) {
    BeginAndLoad();
    std::vector<std::string> heard;
    service.OnAdImpressionSuccessEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceAdImpressionSuccessEventArgs& e) {
            const auto& data = std::any_cast<const AdImpressionData&>(e.Data);
            heard.push_back("impression " + data.Currency + " " + data.AdPlatform + " " + data.AdFormat);
        });
    service.OnInterstitialClosedEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceInterstitialClosedEventArgs&) {
            heard.push_back("closed");
        });
    service.OnInterstitialShowFailEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceInterstitialShowFailEventArgs& e) {
            heard.push_back("show failed " + e.Error);
        });
    EXPECT_TRUE(service.ShowInterstitial("GAME_END_WIN"));
    RunFor(FRAME + MaxSdk::INTERSTITIAL_SECONDS);
    EXPECT_EQ(heard, (std::vector<std::string>{"impression USD AppLovinMax INTER", "closed"}));

    // The show used up the loaded interstitial; this wait lets its replacement load, so that the
    // next show is accepted.
    RunFor(MaxSdk::LOAD_SECONDS);
    heard.clear();
    Platform::LogCapture log;
    // Earlier loads have already raised the count, so a snapshot is taken and only the one added
    // by the failure is checked.
    const int loads = Calls("LoadInterstitial");
    MaxSdk::QueueOutcome(MaxAdOutcome::Fail);
    // The show is accepted and returns true; the queued failure arrives with the next frame as an
    // event. The list then holds neither an impression nor a close.
    EXPECT_TRUE(service.ShowInterstitial("GAME_END_LOSE"));
    engine.Tick(FRAME);
    EXPECT_EQ(heard, (std::vector<std::string>{"show failed AdDisplayFailed"}));
    EXPECT_EQ(log.Count("Interstitial failed to display with error code: AdDisplayFailed"), 1);
    EXPECT_EQ(Calls("LoadInterstitial"), loads + 1);
}

TEST_F(AdServiceTest, AfterTheEndNoSdkCallbackReachesTheAdapter) {
    BeginAndLoad();
    int heard = 0;
    service.OnRewardedVideoStateChangedEvent.Add(
        [&](Core::KEventSender, const Ev::KAdServiceRewardedVideoStateChangedEventArgs&) { ++heard; });
    service.End();
    EXPECT_FALSE(service.MaxAdapter()->HasBegun());
    // Goes straight to the SDK, past the service, so that an answer comes while the adapter is
    // ended. BeginAndLoad made 1 rewarded load and this makes 2; a higher count would mean the
    // adapter had asked again.
    MaxSdk::LoadRewardedAd("a1b2c3d4e5f60718");
    RunFor(MaxSdk::LOAD_SECONDS);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Calls("LoadRewardedAd"), 2) << "only the test's own load";
}

TEST_F(AdServiceTest, TheInSceneAdapterStartsItsSdkAndRefusesEveryRequest) {
    service.Build();
    service.Begin();
    EXPECT_FALSE(service.AllowShowEmbeddedAd(""));
    EXPECT_FALSE(service.AllowLoadEmbeddedAd(""));
    EXPECT_FALSE(service.ShowEmbeddedAd(""));
    EXPECT_EQ(Platform::AdvertySettings::APIKey.size(), 88u);
    EXPECT_EQ(Platform::AdvertySettings::AndroidAPIKey, Platform::AdvertySettings::APIKey);
    EXPECT_TRUE(Platform::AdvertySettings::SandboxMode) << "AdvertyTestMode of the shipped configuration";
    EXPECT_EQ(Platform::Adverty::UserData().AgeSegment, Platform::AdvertyAgeSegment::Unknown);
    EXPECT_EQ(Platform::Adverty::UserData().Gender, Platform::AdvertyGender::Unknown);
    // The log is read back from the test folder; npos means the key appears nowhere in it.
    EXPECT_EQ(_folder.Read(MaxSdk::LOG_FILE_NAME).find(Platform::AdvertySettings::APIKey), std::string::npos)
        << "no key is written";
}

// The service passes the pause on by kind, not by adapter: the shared adapter is registered as
// rewarded and as interstitial, so it logs 2, and the in-scene adapter logs 1. Build alone is
// enough, with no Begin.
TEST_F(AdServiceTest, APauseReachesTheMediationAdapterOncePerKind) {
    service.Build();
    Platform::LogCapture log;
    service.OnApplicationPause(true);
    EXPECT_EQ(log.Count("[AppLovinMaxAdAdapter] - OnPause: (IsPaused: True)"), 2);
    EXPECT_EQ(log.Count("[AdvertyAdAdapter] - OnPause: (IsPaused: True)"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
