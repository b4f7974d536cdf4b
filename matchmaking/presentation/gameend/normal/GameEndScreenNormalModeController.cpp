#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeController.h"

#include <functional>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/NoConnectionView.h"
#include "app/TransitionView.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
namespace Analytics = Infrastructure::Services::Analytics;
using Application::Managers::CurrencyManager;

constexpr const char* OWNER = "GameEndScreenNormalModeController";

void ResetWatchedAdCountForSlotFullBox(const char* step) {
    if (auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>())
        boxes->ResetWatchedAdCountForSlotFullBox();
    else
        Core::Missing(OWNER, step, "BoxManager");
}

// The scene transition, then the app state's scene change once the screen is covered.
void TransitionThen(void (App::AppStateManager::*change)(), const char* step) {
    auto changeScene = [change, step] {
        if (auto* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>())
            (appState->*change)();
        else
            Core::Missing(OWNER, step, "AppStateManager");
    };
    if (App::TransitionView* transition = App::TransitionView::Instance()) {
        transition->StartTransition(changeScene);
    } else {
        // Without the cover the scene changes at once.
        Core::Missing(OWNER, step, "TransitionView");
        changeScene();
    }
}

}  // namespace

// --- lifetime ---

void GameEndScreenNormalModeController::OnInit() {
    Core::Missing(OWNER, "OnInit", "GameEndScreenBoxAreaController");
    Core::Missing(OWNER, "OnInit", "CharacterAvatarController");
}

void GameEndScreenNormalModeController::OnDeInit() {
    Core::Missing(OWNER, "OnDeInit", "GameEndScreenBoxAreaController, CharacterAvatarController");
}

void GameEndScreenNormalModeController::OnShow() {
    Core::Missing(OWNER, "OnShow", "GameEndScreenBoxAreaController");
    if (!Support::IsBoxTutorialCompleted(OWNER)) {
        if (GameEndScreenNormalModeView* view = View()) Support::SetShown(view->BoxAreaView(), false);
        Analytics::AnalyticService::SendTutorialStep(OWNER, "OnShow",
                                                     Analytics::FirebaseAnalyticHelper::Tutorial_Step_13);
    }
    Core::Missing(OWNER, "OnShow", "CharacterAvatarController");
}

void GameEndScreenNormalModeController::OnHide() {
    Core::Missing(OWNER, "OnHide", "GameEndScreenBoxAreaController, CharacterAvatarController");
}

void GameEndScreenNormalModeController::OnAddEvents() {
    OnRemoveEvents();
    if (GameEndScreenNormalModeView* view = View()) {
        view->OnBtnPlayAgainClickedEvent.Add(this, &GameEndScreenNormalModeController::OnBtnPlayAgainClicked);
        view->OnBtnPlayNextCourtClickedEvent.Add(
            this, &GameEndScreenNormalModeController::OnBtnPlayNextCourtClicked);
        view->OnBtnHomeClickedEvent.Add(this, &GameEndScreenNormalModeController::OnBtnHomeClicked);
        view->OnBoxArriveAnimationCompletedEvent.Add(
            this, &GameEndScreenNormalModeController::OnBoxArriveAnimationCompleted);
    }
    Core::Missing(OWNER, "OnAddEvents", "GameEndScreenBoxAreaController.OnBtnOpenNowClickedEvent");
    if (auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>()) {
        Application::Modules::NormalModeMatchmakingModule& module =
            matchmaking->NormalModeMatchmakingModule();
        module.OnPlayAgainRequestSucceededEvent.Add(
            this, &GameEndScreenNormalModeController::OnPlayAgainRequestSucceeded);
        module.OnMatchmakingRequestFailedEvent.Add(
            this, &GameEndScreenNormalModeController::OnMatchmakingRequestFailed);
        _module = &module;
    } else {
        Core::Missing(OWNER, "OnAddEvents", "MatchmakingManager");
    }
    if (CurrencyManager* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>()) {
        currency->OnCoinValueChangedEvent.Add(this, &GameEndScreenNormalModeController::OnCoinValueChanged);
        currency->OnGemValueChangedEvent.Add(this, &GameEndScreenNormalModeController::OnGemValueChanged);
        _currency = currency;
    } else {
        Core::Missing(OWNER, "OnAddEvents", "CurrencyManager");
    }
    Core::Missing(OWNER, "OnAddEvents", "TutorialManager.OnTutorialPartFinishedEvent");
}

void GameEndScreenNormalModeController::OnRemoveEvents() {
    if (GameEndScreenNormalModeView* view = View()) {
        view->OnBtnPlayAgainClickedEvent.Remove(this,
                                                &GameEndScreenNormalModeController::OnBtnPlayAgainClicked);
        view->OnBtnPlayNextCourtClickedEvent.Remove(
            this, &GameEndScreenNormalModeController::OnBtnPlayNextCourtClicked);
        view->OnBtnHomeClickedEvent.Remove(this, &GameEndScreenNormalModeController::OnBtnHomeClicked);
        view->OnBoxArriveAnimationCompletedEvent.Remove(
            this, &GameEndScreenNormalModeController::OnBoxArriveAnimationCompleted);
    }
    if (Application::Modules::NormalModeMatchmakingModule* module = _module.Get()) {
        module->OnPlayAgainRequestSucceededEvent.Remove(
            this, &GameEndScreenNormalModeController::OnPlayAgainRequestSucceeded);
        module->OnMatchmakingRequestFailedEvent.Remove(
            this, &GameEndScreenNormalModeController::OnMatchmakingRequestFailed);
    }
    _module = {};
    if (CurrencyManager* currency = _currency.Get()) {
        currency->OnCoinValueChangedEvent.Remove(this,
                                                 &GameEndScreenNormalModeController::OnCoinValueChanged);
        currency->OnGemValueChangedEvent.Remove(this, &GameEndScreenNormalModeController::OnGemValueChanged);
    }
    _currency = {};
}

// --- box openings ---

bool GameEndScreenNormalModeController::IsWon() const {
    return _model && _model->Winner() == Common::UserType::Player;
}

void GameEndScreenNormalModeController::BoxRewardClaimed(bool isRewardClaimedFromTheDroppedBox) {
    Core::Missing(OWNER, "BoxRewardClaimed", "GameEndScreenBoxAreaController");
    GameEndScreenResultList list{GameEndScreenResult::CoinAndRingAndXp};
    if (!isRewardClaimedFromTheDroppedBox && IsWon()) list.push_back(GameEndScreenResult::Box);
    GameEndScreenNormalModeView* view = View();
    GameEndScreenNormalModeGameResultsUI* results =
        view != nullptr ? view->GameEndScreenGameResultsUI() : nullptr;
    if (results == nullptr) return;
    if (isRewardClaimedFromTheDroppedBox) results->DroppedBoxRewardClaimed();
    results->RefreshState(list);
}

void GameEndScreenNormalModeController::OnBoxArriveAnimationCompleted(Core::KEventSender,
                                                                      const Core::KEventArgs&) {
    if (!Support::IsBoxTutorialCompleted(OWNER))
        Core::Missing(OWNER, "OnBoxArriveAnimationCompleted", "TutorialManager.StartBoxPartTutorial");
}

// --- presses ---

bool GameEndScreenNormalModeController::CheckInternet() {
    if (Platform::Device::InternetReachability() != Platform::NetworkReachability::NotReachable) return true;
    Game::GameManagerContainer* container = Game::GameManagerContainer::Instance();
    if (App::NoConnectionView* toast = container != nullptr ? container->NoConnectionView() : nullptr)
        toast->ShowView();
    else
        Core::Missing(OWNER, "CheckInternet", "NoConnectionView");
    HideWaitingResponse();
    return false;
}

bool GameEndScreenNormalModeController::RequestMatchmaking(const std::string& courtId) {
    auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>();
    if (matchmaking == nullptr) {
        // Nothing will answer: the overlay must not stay up.
        Core::Missing(OWNER, "RequestMatchmaking", "MatchmakingManager");
        HideWaitingResponse();
        return false;
    }
    matchmaking->RequestMatchmaking(Common::MatchType::NormalMode, courtId, false, true);
    return true;
}

bool GameEndScreenNormalModeController::AllowEnterCourt(const Data::CourtConfigInfoData& court) {
    if (!court.IsPlayable()) return false;
    const Data::CourtEntryCurrencyRequirementsConfig& fee =
        court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig;
    const bool gold = fee.VCType == CurrencyManager::VIRTUAL_CURRENCY_GOLD;
    const bool gem = fee.VCType == CurrencyManager::VIRTUAL_CURRENCY_GEM;
    if (!gold && !gem) return true;
    CurrencyManager* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    if (currency == nullptr) {
        Core::Missing(OWNER, "AllowEnterCourt", "CurrencyManager");
        return false;
    }
    return gold ? currency->AllowBuyWithCoin(fee.Value) : currency->AllowBuyWithGem(fee.Value);
}

void GameEndScreenNormalModeController::OnBtnPlayAgainClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!CheckInternet()) return;
    GameEndScreenNormalModeView* view = View();
    if (view != nullptr && view->AllowRestartGame()) {
        if (_model && _model->CourtConfigInfoData != nullptr) {
            RequestMatchmaking(_model->CourtConfigInfoData->Id);
        } else {
            Core::Missing(OWNER, "OnBtnPlayAgainClicked", "CourtConfigInfoData");
            HideWaitingResponse();
        }
        return;
    }
    // The fee cannot be paid: the store opens on its gold screen.
    Game::GameManagerContainer* container = Game::GameManagerContainer::Instance();
    if (auto* menu = container != nullptr ? container->GameEndMenu() : nullptr)
        menu->ChangeGameEndMenu(Application::Managers::GameEndMenu::Store, false);
    else
        Core::Missing(OWNER, "OnBtnPlayAgainClicked", "GameEndMenuManager");
    Core::Missing(OWNER, "OnBtnPlayAgainClicked", "StoreMenuSnapRequest");
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnBtnPlayNextCourtClicked(Core::KEventSender,
                                                                  const Core::KEventArgs&) {
    if (!CheckInternet()) return;
    GameEndScreenNormalModeView* view = View();
    if (view == nullptr) return;
    if (const std::optional<Data::CourtConfigInfoData> last = view->GetLastUnlockedCourtConfigInfoData()) {
        Application::Helpers::CourtHelper::SetNormalModeTargetCourtId(last->Id);
        if (AllowEnterCourt(*last)) {
            RequestMatchmaking(last->Id);
            return;
        }
    }
    if (view->AllowRestartGame() && _model && _model->CourtConfigInfoData != nullptr) {
        RequestMatchmaking(_model->CourtConfigInfoData->Id);
        return;
    }
    view->Refresh();
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnBtnHomeClicked(Core::KEventSender, const Core::KEventArgs&) {
    ResetWatchedAdCountForSlotFullBox("OnBtnHomeClicked");
    TransitionThen(&App::AppStateManager::ReturnToHomeMenu, "OnBtnHomeClicked");
}

// --- the module's answers and balance changes ---

void GameEndScreenNormalModeController::OnPlayAgainRequestSucceeded(Core::KEventSender,
                                                                    const Core::KEventArgs&) {
    ResetWatchedAdCountForSlotFullBox("OnPlayAgainRequestSucceeded");
    TransitionThen(&App::AppStateManager::RestartGame, "OnPlayAgainRequestSucceeded");
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnMatchmakingRequestFailed(Core::KEventSender,
                                                                   const Core::KEventArgs&) {
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnCoinValueChanged(
    Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
    if (GameEndScreenNormalModeView* view = View()) view->Refresh();
}

void GameEndScreenNormalModeController::OnGemValueChanged(
    Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
    if (GameEndScreenNormalModeView* view = View()) view->Refresh();
}

void GameEndScreenNormalModeController::HideWaitingResponse() {
    if (GameEndScreenNormalModeView* view = View()) view->SetWaitingResponse(false);
}

}  // namespace Tessaly::Swishvale::Matchmaking
