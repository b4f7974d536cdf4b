#include "lobby/presentation/LobbySceneInitializer.h"

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "framework/core/KMissing.h"
#include "framework/core/MvcFactory.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/presentation/LobbyController.h"
#include "lobby/presentation/LobbyModel.h"
#include "lobby/presentation/LobbyView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/review/ReviewManager.h"
#include "services/infrastructure/AudioService.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbySceneInitializer";
// The court id that keeps no court's assets.
constexpr const char* NO_COURT = "-1";

}  // namespace

LobbySceneInitializer::LobbySceneInitializer() = default;
LobbySceneInitializer::~LobbySceneInitializer() = default;

void LobbySceneInitializer::OnCreate() {
    if (LobbyManagerContainer* container = LobbyManagerContainer::Instance()) {
        container->Init();
        container->Launch();
    } else {
        Core::Missing(OWNER, "OnCreate", "LobbyManagerContainer");
    }
    CreateLobbyController();
}

void LobbySceneInitializer::CreateLobbyController() {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<LobbyModel>();
    Platform::Scene* scene = Object().GetScene();
    LobbyView* view = scene != nullptr ? factory.PlaceView<LobbyView>(*scene) : nullptr;
    if (view == nullptr) return;
    view->Object().SetActive(false);
    _lobbyController = factory.CreateController<LobbyController>(model, view);
}

void LobbySceneInitializer::OnStart() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* audio = services != nullptr ? services->Get<App::ServiceSlot::Audio>() : nullptr) {
        audio->StopAllAudioClips();
        audio->PlayAudioClip(MUSIC_CLIP, true);
    } else {
        Core::Missing(OWNER, "OnStart", "AudioService");
    }
    if (App::AppController* app = App::AppController::Instance()) {
        app->SetAllowReBegin(true);
        app->SetActiveAppState(App::AppState::Lobby);
    } else {
        Core::Missing(OWNER, "OnStart", "AppController");
    }
    Show();
    StartRoutine(StartUpRoutine());
}

void LobbySceneInitializer::OnShow() {
    if (UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance())
        layer->SetCamera();
    else
        Core::Missing(OWNER, "OnShow", "CurrencyAnimationUI");

    if (_lobbyController) _lobbyController->Show();

    if (App::AppSceneController* scenes = App::AppSceneController::Instance()) {
        _subscriptions.Clear();
        _subscriptions.Add(scenes->OnAppSceneChanged, this, &LobbySceneInitializer::OnAppSceneChanged);
    } else {
        Core::Missing(OWNER, "OnShow", "AppSceneController");
    }

    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        if (transition->AllowEndTransition()) transition->EndTransition();
    }

    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* resources = services != nullptr ? services->Get<App::ServiceSlot::Resource>() : nullptr)
        Infrastructure::Services::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(
            *resources, App::AppSceneName::Lobby, NO_COURT);
    else
        Core::Missing(OWNER, "OnShow", "ResourceService");
}

Platform::Routine LobbySceneInitializer::StartUpRoutine() {
    co_await Platform::NextFrame();
    RunStartUpChecks();
}

void LobbySceneInitializer::RunStartUpChecks() {
    // Each popup opens at once or waits behind the one before, so they appear in this order.
    if (AllowOpenTutorialRewardPopup()) OpenTutorialRewardPopup();
    if (AllowStartPlayNormalModePartTutorial()) StartPlayNormalModePartTutorial();
    if (AllowStartBoxPartTutorial()) StartBoxPartTutorial();
    if (AllowForceDailyRewardsPopup()) ShowDailyRewardsPopup();
    if (AllowShowOfferPopup()) {
        if (InitialOfferPopupShown())
            ShowOfferPopup();
        else
            ShowInitialOfferPopup();
    }
    if (AllowShowReviewPopupHomeScreen()) ShowRatePopup();
    if (AllowShowNoAdsRewardPopup()) ShowNoAdsRewardPopup();
    if (AllowShowNoAdsRewardEndPopup()) ShowNoAdsRewardEndPopup();
    ShowSeasonPassReminderPopup();
    if (AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime())
        ShowBlacktopLastTournamentRewardsPopup();
    if (AllowShowProfileNamePopup()) ShowProfileNamePopup();
}

namespace {

Application::Managers::TutorialManager* Tutorial(const char* step) {
    auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    if (tutorial == nullptr) Core::Missing(OWNER, step, "TutorialManager");
    return tutorial;
}

}  // namespace

bool LobbySceneInitializer::AllowOpenTutorialRewardPopup() {
    auto* tutorial = Tutorial("AllowOpenTutorialRewardPopup");
    return tutorial != nullptr && tutorial->AllowOpenTutorialRewardPopup();
}

void LobbySceneInitializer::OpenTutorialRewardPopup() {
    if (auto* tutorial = Tutorial("OpenTutorialRewardPopup")) tutorial->OpenTutorialRewardPopup();
}

bool LobbySceneInitializer::AllowStartPlayNormalModePartTutorial() {
    auto* tutorial = Tutorial("AllowStartPlayNormalModePartTutorial");
    return tutorial != nullptr && tutorial->AllowStartPlayNormalModePartTutorial();
}

void LobbySceneInitializer::StartPlayNormalModePartTutorial() {
    if (auto* tutorial = Tutorial("StartPlayNormalModePartTutorial"))
        tutorial->StartPlayNormalModePartTutorial();
}

bool LobbySceneInitializer::AllowStartBoxPartTutorial() {
    auto* tutorial = Tutorial("AllowStartBoxPartTutorial");
    return tutorial != nullptr && tutorial->AllowStartBoxPartTutorial();
}

void LobbySceneInitializer::StartBoxPartTutorial() {
    if (auto* tutorial = Tutorial("StartBoxPartTutorial")) tutorial->StartBoxPartTutorial();
}

bool LobbySceneInitializer::AllowForceDailyRewardsPopup() {
    Core::Missing(OWNER, "AllowForceDailyRewardsPopup", "DailyRewardsManager");
    return false;
}

void LobbySceneInitializer::ShowDailyRewardsPopup() {
    Core::Missing(OWNER, "ShowDailyRewardsPopup", "DailyRewardsManager");
}

bool LobbySceneInitializer::AllowShowOfferPopup() {
    Core::Missing(OWNER, "AllowShowOfferPopup", "OfferManager");
    return false;
}

bool LobbySceneInitializer::InitialOfferPopupShown() {
    Core::Missing(OWNER, "InitialOfferPopupShown", "OfferManager");
    return false;
}

void LobbySceneInitializer::ShowOfferPopup() {
    Core::Missing(OWNER, "ShowOfferPopup", "OfferManager");
}

void LobbySceneInitializer::ShowInitialOfferPopup() {
    Core::Missing(OWNER, "ShowInitialOfferPopup", "OfferManager");
}

bool LobbySceneInitializer::AllowShowReviewPopupHomeScreen() {
    auto* review = App::AppManagerContainer::Find<App::AppManagerSlot::Review>();
    if (review == nullptr) Core::Missing(OWNER, "AllowShowReviewPopupHomeScreen", "ReviewManager");
    return review != nullptr && review->AllowShowReviewPopupHomeScreen();
}

void LobbySceneInitializer::ShowRatePopup() {
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(RATE_POPUP, {}, false));
}

namespace {

Application::Managers::NoAdsManager* NoAds(const char* step) {
    auto* noAds = App::AppManagerContainer::Find<App::AppManagerSlot::NoAds>();
    if (noAds == nullptr) Core::Missing(OWNER, step, "NoAdsManager");
    return noAds;
}

}  // namespace

bool LobbySceneInitializer::AllowShowNoAdsRewardPopup() {
    auto* noAds = NoAds("AllowShowNoAdsRewardPopup");
    return noAds != nullptr && noAds->AllowShowNoAdsRewardPopup();
}

void LobbySceneInitializer::ShowNoAdsRewardPopup() {
    if (auto* noAds = NoAds("ShowNoAdsRewardPopup")) noAds->ShowNoAdsRewardPopup();
}

bool LobbySceneInitializer::AllowShowNoAdsRewardEndPopup() {
    auto* noAds = NoAds("AllowShowNoAdsRewardEndPopup");
    return noAds != nullptr && noAds->AllowShowNoAdsRewardEndPopup();
}

void LobbySceneInitializer::ShowNoAdsRewardEndPopup() {
    if (auto* noAds = NoAds("ShowNoAdsRewardEndPopup")) noAds->ShowNoAdsRewardEndPopup();
}

void LobbySceneInitializer::ShowSeasonPassReminderPopup() {
    Core::Missing(OWNER, "ShowSeasonPassReminderPopup", "SeasonPassManager");
}

bool LobbySceneInitializer::AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime() {
    Core::Missing(OWNER, "AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime", "BlacktopManager");
    return false;
}

void LobbySceneInitializer::ShowBlacktopLastTournamentRewardsPopup() {
    // With analytics on.
    Core::Missing(OWNER, "ShowBlacktopLastTournamentRewardsPopup", "BlacktopManager");
}

bool LobbySceneInitializer::AllowShowProfileNamePopup() {
    if (auto* profile = App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>())
        return profile->AllowShowProfileNamePopup();
    Core::Missing(OWNER, "AllowShowProfileNamePopup", "PlayerProfileManager");
    return false;
}

void LobbySceneInitializer::ShowProfileNamePopup() {
    if (auto* profile = App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>())
        profile->ShowProfileNamePopup();
    else
        Core::Missing(OWNER, "ShowProfileNamePopup", "PlayerProfileManager");
}

void LobbySceneInitializer::OnAppSceneChanged(Core::KEventSender, const App::AppSceneChangedEventArgs& e) {
    if (e.AppSceneName == App::AppSceneName::Lobby) return;
    if (LobbyManagerContainer* container = LobbyManagerContainer::Instance()) container->DeInit();
    Hide();
}

void LobbySceneInitializer::OnHide() {
    if (_lobbyController) {
        _lobbyController->DeInit();
        _lobbyController.reset();
    }
    _subscriptions.Clear();
}

}  // namespace Tessaly::Swishvale::Lobby
