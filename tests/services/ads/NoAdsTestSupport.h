#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "contracts/GiveNoAdsReward.h"
#include "contracts/InitializeNoAdsReward.h"
#include "framework/timing/KTimer.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "services/presentation/ads/NoAdsRewardEndPopup.h"
#include "services/presentation/ads/NoAdsRewardPopup.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {

// The no-ads manager against scripted replies, with the real statistics, level, profile and
// popup managers over a fresh data folder; the popup manager holds the two no-ads popups from
// their templates beside the captured error popup. The player has 3 career matches (the
// interstitial config's MatchCount), is at level 5 (its Level) in "US", which the title data
// lists for the prediction; "FR" is listed for regular interstitials only. The manager begins
// with Start(), so a test may prepare the "NoAds" file first.
class NoAdsTest : public ProgressionTest {
protected:
    using NoAdsManager = Application::Managers::NoAdsManager;
    using PopupManager = Application::Managers::PopupManager;
    static constexpr const char* GIVE = Contracts::GiveNoAdsReward::NAME;
    static constexpr const char* INITIALIZE = Contracts::InitializeNoAdsReward::NAME;

    void SetUp() override {
        ProgressionTest::SetUp();
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        services = &harness.Services();
        audio = services->Get<App::ServiceSlot::Audio>();

        LoadRepositories();
        auto skad = std::make_shared<Backend::PlayFabSKADConfigTitleData>();
        skad->LTVRequestIncludedCountryCodes = {"US", "GB"};
        skad->RegularInterstitialIncludedAdCountryCodes = {"FR"};
        Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData = skad;
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        Add<App::AppManagerSlot::PlayerProfile>();
        // After the managers' begin, which settles the files they read.
        AdConfig().InterstitialAdsConfig = {5, 3};
        Career().TotalMatchCount = 3;
        Profile().CountryCode = "US";
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = 5;
        errorPopup = AddPopupsWithErrorPopup();
        Platform::SceneObject& container = *errorPopup->Object().Parent();
        offer = Mvc::MvcFactory::Instance().PlaceView<Ads::NoAdsRewardPopup>(container);
        end = Mvc::MvcFactory::Instance().PlaceView<Ads::NoAdsRewardEndPopup>(container);
        Popups().SetContainer({&container.GetTransform()});
        Popups().Init();
    }
    void TearDown() override {
        Popups().HideAll();
        ProgressionTest::TearDown();
    }

    NoAdsManager& Start() {
        noAds = Add<App::AppManagerSlot::NoAds>();
        return *noAds;
    }

    static Data::NoAdsDataRepositoryCollection& NoAds() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::NoAds>()->DataCollection();
    }
    static Data::AdConfigDataRepositoryCollection& AdConfig() {
        return *App::ConfigRepositoryContainer::Instance()
                    .Get<App::ConfigRepositorySlot::AdConfig>()
                    ->DataCollection();
    }
    static Data::StatsCareerData& Career() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Stats>()
            ->DataCollection()
            ->StatsData.CareerData;
    }
    static Data::PlayerProfileData& Profile() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::PlayerProfile>()
            ->DataCollection()
            ->PlayerProfileData;
    }
    static PopupManager& Popups() { return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>(); }
    std::shared_ptr<Tessaly::Services::Timer::KTimer> Timer() const {
        return timers->CreateTimer(NoAdsManager::TIMER_ID);
    }

    // A period granted by the backend: from now to `seconds` ahead (negative: already over).
    static void Granted(double seconds) {
        NoAds().NoAdsRewardGiven = true;
        NoAds().StartDate = Platform::DateTime::UtcNow().AddSeconds(seconds > 0 ? 0.0 : seconds - 60.0);
        NoAds().EndDate = Platform::DateTime::UtcNow().AddSeconds(seconds);
    }
    // The backend's reply to the next no-ads command.
    void AnswerPeriod(bool given, double seconds) {
        const Platform::DateTime now = Platform::DateTime::UtcNow();
        AnswerNext("Success", 200,
                   {{"NoAdsRewardGiven", given},
                    {"StartDate", now.ToIso8601()},
                    {"EndDate", now.AddSeconds(seconds).ToIso8601()}});
    }
    int Sent(const std::string& functionName) const {
        int count = 0;
        for (const Platform::Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == functionName) ++count;
        return count;
    }
    // Opens the popup's show animation to its end.
    void Settle() { Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME); }
    // A press as the pointer gives it, then the button's delay.
    void Tap(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        button->Object().Get<Platform::Button>()->Click();
        Run(0.3);
    }

    // The lobby on its top tab `menu`, the app in the Lobby state.
    void InLobby(Lobby::LobbyMenu menu) {
        if (app == nullptr) {
            app = App::AppController::Instance();
            lobby = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                        ->AddBehaviour<Lobby::LobbyManagerContainer>();
            lobby->Init();
            lobby->Launch();
        }
        app->SetActiveAppState(App::AppState::Lobby);
        lobby->Lobby()->ChangeLobbyMenu(menu);
    }

    App::ServiceContainer* services = nullptr;
    Infrastructure::Services::AudioService* audio = nullptr;
    CaptureErrorPopup* errorPopup = nullptr;
    Ads::NoAdsRewardPopup* offer = nullptr;
    Ads::NoAdsRewardEndPopup* end = nullptr;
    NoAdsManager* noAds = nullptr;
    App::AppController* app = nullptr;
    Lobby::LobbyManagerContainer* lobby = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
