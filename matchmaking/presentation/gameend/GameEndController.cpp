#include "matchmaking/presentation/gameend/GameEndController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/TutorialHelper.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Application::Managers::GameEndMenu;
using Application::Managers::GameEndMenuManager;
using Common::MatchType;
using Common::UserType;

constexpr const char* OWNER = "GameEndController";
constexpr const char* NORMAL_RESULT = "GameEndScreenNormalModeController";
constexpr const char* BLACKTOP_RESULT = "GameEndScreenBlacktopController";
constexpr const char* HUD = "GameEndHudController";

GameEndMenuManager* MenuManager() {
    Game::GameManagerContainer* container = Game::GameManagerContainer::Instance();
    return container != nullptr ? container->GameEndMenu() : nullptr;
}

bool IsBoxTutorialCompleted() {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
}

}  // namespace

// --- the inner screens ---

void GameEndController::OnInit() {
    if (_model && _model->MatchType == MatchType::NormalMode)
        CreateGameEndScreenNormalModeController();
    else if (_model && _model->MatchType == MatchType::Blacktop)
        CreateGameEndScreenBlacktopController();
    CreateGameEndHudController();
    CreateStoreMenuController();
    CreateSeasonPassMenuController();
}

void GameEndController::CreateGameEndScreenNormalModeController() {
    Core::Missing(OWNER, "CreateGameEndScreenNormalModeController", NORMAL_RESULT);
}

void GameEndController::CreateGameEndScreenBlacktopController() {
    Core::Missing(OWNER, "CreateGameEndScreenBlacktopController", BLACKTOP_RESULT);
}

void GameEndController::CreateGameEndHudController() {
    // The bars also keep the season pass's current tier as it stands now, before the match.
    Core::Missing(OWNER, "CreateGameEndHudController", HUD);
}

void GameEndController::CreateStoreMenuController() {
    Core::Missing(OWNER, "CreateStoreMenuController", "StoreController");
}

void GameEndController::CreateSeasonPassMenuController() {
    Core::Missing(OWNER, "CreateSeasonPassMenuController", "SeasonPassMenuController");
}

void GameEndController::OnDeInit() {}

void GameEndController::OnShow() {
    if (App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>())
        _isGiveBoxRewardSucceded = appState->IsGiveBoxRewardSucceeded;
}

void GameEndController::OnHide() {}

// --- events ---

void GameEndController::OnAddEvents() {
    OnRemoveEvents();
    if (auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>()) {
        popups->OnShowPopupEvent.Add(this, &GameEndController::OnPopupShown);
        popups->OnHidePopupEvent.Add(this, &GameEndController::OnPopupHidden);
        _popups = Platform::Weak<Application::Managers::PopupManager>(popups);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "PopupManager");
    }
    if (GameEndMenuManager* menu = MenuManager()) {
        menu->OnGameEndMenuStateChangedEvent.Add(this, &GameEndController::OnGameEndMenuStateChanged);
        _menu = Platform::Weak<GameEndMenuManager>(menu);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "GameEndMenuManager");
    }
    if (auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>()) {
        matchmaking->NormalModeMatchmakingModule().OnMatchmakingEndMatchRequestSucceededEvent.Add(
            this, &GameEndController::OnEndMatchRequestSucceeded);
        _matchmaking = Platform::Weak<Application::Managers::MatchmakingManager>(matchmaking);
    }
    Core::Missing(OWNER, "OnAddEvents", "SeasonPassManager");
    Core::Missing(OWNER, "OnAddEvents", "NoAdsManager");
    Core::Missing(OWNER, "OnAddEvents", "BlacktopMatchmakingModule");
    Core::Missing(OWNER, "OnAddEvents", "BoxManager (OnBoxInstantOpenSucceededEvent)");
}

void GameEndController::OnRemoveEvents() {
    if (auto* popups = _popups.Get()) {
        popups->OnShowPopupEvent.Remove(this, &GameEndController::OnPopupShown);
        popups->OnHidePopupEvent.Remove(this, &GameEndController::OnPopupHidden);
    }
    if (GameEndMenuManager* menu = _menu.Get())
        menu->OnGameEndMenuStateChangedEvent.Remove(this, &GameEndController::OnGameEndMenuStateChanged);
    if (auto* matchmaking = _matchmaking.Get())
        matchmaking->NormalModeMatchmakingModule().OnMatchmakingEndMatchRequestSucceededEvent.Remove(
            this, &GameEndController::OnEndMatchRequestSucceeded);
    _popups = {};
    _menu = {};
    _matchmaking = {};
}

// --- menus ---

void GameEndController::OnGameEndMenuStateChanged(
    Core::KEventSender, const Application::Managers::GameEndMenuChangedEventArgs& e) {
    GameEndView* view = View();
    if (view != nullptr) view->SetMenuBackgroundActive(false);
    switch (e.Menu) {
        case GameEndMenu::SeasonPass:
            // Without the menu the background would stay up over an empty screen: back to Main.
            Core::Missing(OWNER, "OnGameEndMenuStateChanged", "SeasonPassMenuController");
            ChangeMenu(static_cast<int>(GameEndMenu::Main));
            return;
        case GameEndMenu::Store:
            Core::Missing(OWNER, "OnGameEndMenuStateChanged", "StoreController");
            ChangeMenu(static_cast<int>(GameEndMenu::Main));
            return;
        case GameEndMenu::Main:
            return;
    }
}

void GameEndController::ChangeMenu(int menu) {
    if (GameEndMenuManager* manager = MenuManager())
        manager->ChangeGameEndMenu(static_cast<GameEndMenu>(menu), false);
}

void GameEndController::OnSeasonPassMenuBtnActivateClicked() {
    if (!Platform::Device::IsInternetReachable()) {
        Core::Missing(OWNER, "OnSeasonPassMenuBtnActivateClicked", "NoConnectionView");
        return;
    }
    // The store service is not built, so it never counts as initialised.
    Platform::Log::Info(
        "GameEndController: OnSeasonPassMenuBtnActivateClicked: Return: Store is not Initialized!!");
}

void GameEndController::OnSeasonPassMenuBtnHideClicked() {
    ChangeMenu(static_cast<int>(GameEndMenu::Main));
}

void GameEndController::OnStoreMenuBtnHideClicked() {
    ChangeMenu(static_cast<int>(GameEndMenu::Main));
}

void GameEndController::OnNoAdsRewardEndClaimed() {
    if (!Platform::Device::IsInternetReachable()) {
        Core::Missing(OWNER, "OnNoAdsRewardEndClaimed", "NoConnectionView");
        return;
    }
    // The store is never initialised yet: nothing happens.
}

void GameEndController::OnEndMatchRequestSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    // The season-pass bar refresh belongs to the bars, which are not made yet.
}

// --- box popups ---

void GameEndController::OnPopupShown(Core::KEventSender,
                                     const Application::Managers::OnPopupShowEventArgs& e) {
    if (e.PopupName != BOX_INFO_POPUP) return;
    _didLastBoxInfoPopupOpenedFromDroppedBox = false;
    Core::Missing(OWNER, "OnPopupShown", "BoxInfoPopup");
}

void GameEndController::OnPopupHidden(Core::KEventSender,
                                      const Application::Managers::OnPopupHideEventArgs& e) {
    GameEndView* view = View();
    if (e.PopupName == BOX_REWARD_POPUP) {
        if (view != nullptr && view->IsLastChanceUIVisible()) {
            view->HideLastChanceUI();
            BoxRewardClaimed(true);
        } else {
            BoxRewardClaimed(_didLastBoxInfoPopupOpenedFromDroppedBox);
        }
        return;
    }
    if (e.PopupName != PURCHASE_SUCCESS_POPUP) return;
    GameEndMenuManager* menu = MenuManager();
    if (menu == nullptr || !menu->IsGameEndMenuChangedFromPopup()) return;
    if (_isGiveBoxRewardSucceded || IsLost())
        ShowBoxInfoPopupAgain();
    else
        ShowLastChanceUI();
    ChangeMenu(static_cast<int>(GameEndMenu::Main));
    _lastBoxInfoPopupBoxId.clear();
    _lastBoxInfoPopupBoxInstanceId.clear();
}

bool GameEndController::IsLost() const {
    return !_model || _model->Winner() != UserType::Player;
}

void GameEndController::BoxRewardClaimed(bool isDroppedBox) {
    const bool blacktop = _model && _model->MatchType == MatchType::Blacktop;
    Platform::Log::Info("[GameEndController] - BoxRewardClaimed: {0}", isDroppedBox);
    Core::Missing(OWNER, "BoxRewardClaimed", blacktop ? BLACKTOP_RESULT : NORMAL_RESULT);
}

void GameEndController::ShowBoxInfoPopupAgain() {
    if (_lastBoxInfoPopupBoxId.empty() || _lastBoxInfoPopupBoxInstanceId.empty()) return;
    if (!IsBoxTutorialCompleted()) {
        Core::Missing(OWNER, "ShowBoxInfoPopupAgain", "TutorialManager (TutorialBoxData)");
        return;
    }
    auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    if (boxes == nullptr || boxes->GetTimedBoxData(_lastBoxInfoPopupBoxInstanceId) == nullptr) return;
    Core::Missing(OWNER, "ShowBoxInfoPopupAgain", "BoxInfoPopup");
}

void GameEndController::ShowLastChanceUI() {
    if (!IsBoxTutorialCompleted() || IsLost()) return;
    const App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || appState->CurrentCourtGameEndDroppedBoxId.empty()) return;
    if (GameEndView* view = View()) view->ShowLastChanceUI();
}

void GameEndController::OnBoxAreaBtnOpenNowClicked() {
    if (GameEndView* view = View()) view->ShowLastChanceUI();
}

void GameEndController::OnBoxInstantOpenSucceeded() {
    _isGiveBoxRewardSucceded = true;
}

}  // namespace Tessaly::Swishvale::Matchmaking
