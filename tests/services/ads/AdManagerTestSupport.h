#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppTestFakes.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/ads/KAdAdapter.h"
#include "lobby/ProgressionTestSupport.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/SettingsStore.h"
#include "services/analytics/AnalyticService.h"
#include "services/application/ads/AdManager.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/ads/AdService.h"

namespace Tessaly::Swishvale::Testing {

// One advert network as the test drives it: whether an advert of each kind is ready (a queue
// of answers first, when given), what it was asked, and the events the test raises through it.
class ScriptedAdAdapter : public Tessaly::Services::Ads::KAdAdapter {
public:
    explicit ScriptedAdAdapter(App::Testing::CallLog& journal) : _journal(journal) {}

    bool rewardedReady = true;
    bool interstitialReady = true;
    // Answers the next allow questions give before the flags above.
    std::deque<bool> allowAnswers;
    int rewardedLoads = 0;
    int interstitialLoads = 0;
    std::vector<std::string> askedPlacements;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
    void OnPause(bool isPaused) override { _journal.calls.push_back(isPaused ? "pause" : "resume"); }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

    bool OnAllowShowRewardedVideo(const std::string& placementName) override {
        askedPlacements.push_back(placementName);
        return Answer(rewardedReady);
    }
    void OnShowRewardedAd(const std::string& placementName) override {
        _journal.calls.push_back("show rewarded " + placementName);
    }
    void OnLoadRewardedAd() override { ++rewardedLoads; }
    bool OnAllowShowInterstitialAd(const std::string& placementName) override {
        askedPlacements.push_back(placementName);
        return Answer(interstitialReady);
    }
    void OnShowInterstitialAd(const std::string& placementName) override {
        _journal.calls.push_back("show interstitial " + placementName);
    }
    void OnLoadInterstitialAd() override { ++interstitialLoads; }

private:
    bool Answer(bool otherwise) {
        if (allowAnswers.empty()) return otherwise;
        const bool answer = allowAnswers.front();
        allowAnswers.pop_front();
        return answer;
    }
    App::Testing::CallLog& _journal;
};

// The game's advert service with the scripted network under the rewarded and interstitial kinds.
class ScriptedAdService : public Infrastructure::Services::Ads::AdService {
public:
    explicit ScriptedAdService(App::Testing::CallLog& journal) : adapter(journal) {}
    ScriptedAdAdapter adapter;

protected:
    void OnBuild() override {
        SetAdapter(Tessaly::Services::Ads::KAdType::Rewarded, &adapter);
        SetAdapter(Tessaly::Services::Ads::KAdType::Interstitial, &adapter);
    }
    void OnBegin() override { AddEvents(); }
    void OnEnd() override { RemoveEvents(); }
};

// The root controller, writing its exit and enter handling into the journal with whether the
// advert manager marked an advert showing at that moment.
class JournalingAppController : public App::Testing::FakeAppController {
public:
    explicit JournalingAppController(App::Testing::CallLog& journal)
        : FakeAppController(&journal), _journal(journal) {}
    Application::Managers::AdManager* ads = nullptr;

    void ExitApp(bool isQuit) override { Note(isQuit ? "ExitApp(quit)" : "ExitApp"); }
    void EnterApp(bool onAdShowing) override { Note(onAdShowing ? "EnterApp(ad)" : "EnterApp"); }

private:
    void Note(const std::string& call) {
        _journal.calls.push_back(call + (ads != nullptr && ads->OnAdShowing() ? " while showing" : ""));
    }
    App::Testing::CallLog& _journal;
};

// The real advert manager over the scripted network, the real analytics module, audio service,
// no-ads, statistics, level, currency and profile managers over a fresh data folder, and a root
// controller that writes its exit and enter handling into the journal the network writes too.
class AdManagerTest : public ProgressionTest {
public:
    using AdManager = Application::Managers::AdManager;
    using AdPlacementName = Common::AdPlacementName;

    void SetUp() override {
        ProgressionTest::SetUp();
        // The journaling controller is the root controller, in place of the init scene's.
        App::IAppController::Register(&controller);
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        services = &harness.Services();
        audio = services->Get<App::ServiceSlot::Audio>();
        harness.Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        harness.Set<App::ServiceSlot::Ad>(std::make_unique<ScriptedAdService>(journal));
        adService = static_cast<ScriptedAdService*>(services->Get<App::ServiceSlot::Ad>());
        for (Core::Services::KService* service :
             {static_cast<Core::Services::KService*>(services->Get<App::ServiceSlot::Analytic>()),
              static_cast<Core::Services::KService*>(adService)}) {
            service->Build();
            service->Begin();
        }
        engine.Tick(FRAME);  // the analytics SDK answers its dependency check

        LoadRepositories();
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Currency>();
        Add<App::AppManagerSlot::Stats>();
        Add<App::AppManagerSlot::PlayerProfile>();
        Add<App::AppManagerSlot::NoAds>();
        ads = managers->Object().CreateChild("AdManager")->AddBehaviour<AdManager>();
        managers->SetSceneManagers(ads, nullptr);
        controller.ads = ads;
        ads->Build();
        ads->Begin();
        ads->Register();
        Platform::Analytics::ClearLoggedEvents();
    }
    void TearDown() override {
        ads->UnRegister();
        ProgressionTest::TearDown();
    }

    // (Public: the outcome tables' steps take the fixture.)

    ScriptedAdAdapter& Network() { return adService->adapter; }
    static Data::AdConfigDataRepositoryCollection& AdConfig() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::AdConfig>()
                    ->DataCollection();
    }
    static Data::NoAdsDataRepositoryCollection& NoAds() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->DataCollection();
    }

    // A rewarded show whose callbacks write "success" and "closed" into `ran`.
    void ShowRewarded(AdPlacementName placement = AdPlacementName::ENTER_COURT) {
        ads->ShowRewardVideoAd(
            placement, [this] { ran.push_back("success"); }, [this] { ran.push_back("closed"); });
    }
    void ShowInterstitial(AdPlacementName placement = AdPlacementName::GAME_END_LOSE) {
        ads->ShowInterstitialVideo(
            placement, [this] { ran.push_back("success"); }, [this] { ran.push_back("closed"); });
    }
    int Journaled(const std::string& call) const {
        return static_cast<int>(std::count(journal.calls.begin(), journal.calls.end(), call));
    }

    App::Testing::CallLog journal;
    JournalingAppController controller{journal};
    App::ServiceContainer* services = nullptr;
    Infrastructure::Services::AudioService* audio = nullptr;
    ScriptedAdService* adService = nullptr;
    AdManager* ads = nullptr;
    std::vector<std::string> ran;
};

}  // namespace Tessaly::Swishvale::Testing
