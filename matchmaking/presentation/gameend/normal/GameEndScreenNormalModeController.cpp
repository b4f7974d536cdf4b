/*
 * Runs the normal-mode result screen: it reacts to presses, to the matchmaking module's answers
 * and to balance changes, and keeps the box area and the two avatars in step with the screen.
 * OnInit builds the box area and avatars, OnAddEvents wires the view, the area and the managers,
 * and OnShow corrects what was not yet known when the area was made. A play press goes through
 * CheckInternet, then a fee check, then RequestMatchmaking, whose outcome arrives later as a
 * module event. Paths that send no request lower the view's waiting overlay themselves, since no
 * answer will come to do it.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeController.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/IPurchases.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/TransitionView.h"
#include "boxes/application/BoxManager.h"
#include "common/StoreProductType.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/CurrencyManager.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
namespace Analytics = Infrastructure::Services::Analytics;
using Application::Managers::CurrencyManager;

// Passed along with the method name to the lookups and Missing, so that a report names where it
// came from.
constexpr const char* OWNER = "GameEndScreenNormalModeController";

}  // namespace

// --- lifetime ---

void GameEndScreenNormalModeController::OnInit() {
    GameEndScreenNormalModeView* view = View();
    GameEndScreenBoxAreaView* area = view != nullptr ? view->BoxAreaView() : nullptr;
    if (area != nullptr) {
        std::vector<const Data::TimedBoxData*> boxes;
        // The area gets plain pointers into the manager's list and does not own the boxes. Without
        // the manager the list stays empty and the area is still made.
        if (auto* manager = App::Need<App::AppManagerSlot::Box>(OWNER, "OnInit"))
            for (const auto& box : manager->TimedBoxDataList()) boxes.push_back(box.get());
        // One answer fills two arguments of the model. OnShow sets the last-chance one again,
        // because the reply can change between init and show.
        const bool slotsFull = Support::IsSlotsFullByReply(OWNER, "OnInit");
        // Enemy stands in as the winner while there is no model, so a missing result never counts
        // as a win. OnShow writes the real winner before the area is refreshed.
        auto model =
            GameEndScreenBoxAreaModel::Create(std::move(boxes), Support::DroppedBoxId(OWNER, "OnInit"),
                                              Support::DroppedBoxInstanceId(OWNER, "OnInit"), slotsFull,
                                              slotsFull, _model ? _model->Winner() : Common::UserType::Enemy);
        _boxAreaController =
            Mvc::MvcFactory::Instance().CreateController<GameEndScreenBoxAreaController>(model, area);
    } else {
        Core::Missing(OWNER, "OnInit", "GameEndScreenBoxAreaView");
    }
    GameEndScreenNormalModePlayersContainerUI* players =
        view != nullptr ? view->GameEndScreenPlayersContainerUI() : nullptr;
    // Init runs even when the panel or the model is absent, with null in place of each missing
    // part, so the avatars need no separate check here.
    _characterAvatars.Init(OWNER, players != nullptr ? players->PlayerCharacterAvatarView() : nullptr,
                           _model ? _model->PlayerCharacterData.get() : nullptr,
                           players != nullptr ? players->OpponentCharacterAvatarView() : nullptr,
                           _model ? _model->OpponentCharacterData.get() : nullptr);
}

void GameEndScreenNormalModeController::OnDeInit() {
    // DeInit has to come before reset, which destroys the controller and leaves nothing to shut
    // down. The pointer is null when the view had no box area.
    if (_boxAreaController) _boxAreaController->DeInit();
    _boxAreaController.reset();
    _characterAvatars.DeInit();
}

void GameEndScreenNormalModeController::OnShow() {
    if (GameEndScreenBoxAreaController* area = _boxAreaController.get()) {
        if (const auto& model = area->Model()) {
            // The last chance is there again for as long as the reply says the box has no slot.
            model->SetCanLastChanceBoxBeSeen(Support::IsSlotsFullByReply(OWNER, "OnShow"));
            // The area was made with the match scene, before the match: the winner of the
            // final scores is known only now.
            if (_model) model->Winner = _model->Winner();
        }
        // Must follow the two assignments above, so that the area is refreshed with the current
        // winner and last-chance flag and not with the values from OnInit.
        area->RefreshModel();
    }
    // Until the box tutorial is completed the slots stay hidden and the tutorial step is reported
    // instead. The step is sent on each such show, as nothing here remembers an earlier one.
    if (Support::IsBoxTutorialCompleted(OWNER)) {
        if (_boxAreaController) _boxAreaController->Show();
    } else {
        if (_boxAreaController) _boxAreaController->Hide();
        Analytics::AnalyticService::SendTutorialStep(OWNER, "OnShow",
                                                     Analytics::FirebaseAnalyticHelper::Tutorial_Step_13);
    }
    // The avatars are told the winner only now, again with Enemy as the fallback when there is no
    // model.
    _characterAvatars.Show(_model ? _model->Winner() : Common::UserType::Enemy);
}

void GameEndScreenNormalModeController::OnHide() {
    if (_boxAreaController) _boxAreaController->Hide();
    _characterAvatars.Hide();
}

void GameEndScreenNormalModeController::OnAddEvents() {
    // Clearing first makes a repeated call harmless. Otherwise a handler would be held twice, and
    // one press on play again would ask for two matches.
    OnRemoveEvents();
    if (GameEndScreenNormalModeView* view = View()) {
        _subscriptions.Add(view->OnBtnPlayAgainClickedEvent, this,
                           &GameEndScreenNormalModeController::OnBtnPlayAgainClicked);
        _subscriptions.Add(view->OnBtnPlayNextCourtClickedEvent, this,
                           &GameEndScreenNormalModeController::OnBtnPlayNextCourtClicked);
        _subscriptions.Add(view->OnBtnHomeClickedEvent, this,
                           &GameEndScreenNormalModeController::OnBtnHomeClicked);
        _subscriptions.Add(view->OnBoxArriveAnimationCompletedEvent, this,
                           &GameEndScreenNormalModeController::OnBoxArriveAnimationCompleted);
    }
    // This needs OnInit to have run, because the area controller is created there. With no area
    // there is no open-now button to listen to.
    if (_boxAreaController)
        _subscriptions.Add(_boxAreaController->OnBtnOpenNowClickedEvent, this,
                           &GameEndScreenNormalModeController::OnBoxAreaBtnOpenNowClicked);
    // The module's events carry the outcome of RequestMatchmaking. Without these two subscriptions
    // the overlay would stay up after a request.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents")) {
        Application::Modules::NormalModeMatchmakingModule& module =
            matchmaking->NormalModeMatchmakingModule();
        _subscriptions.Add(module.OnPlayAgainRequestSucceededEvent, this,
                           &GameEndScreenNormalModeController::OnPlayAgainRequestSucceeded);
        _subscriptions.Add(module.OnMatchmakingRequestFailedEvent, this,
                           &GameEndScreenNormalModeController::OnMatchmakingRequestFailed);
    }
    if (CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this,
                           &GameEndScreenNormalModeController::OnCoinValueChanged);
        _subscriptions.Add(currency->OnGemValueChangedEvent, this,
                           &GameEndScreenNormalModeController::OnGemValueChanged);
    }
    if (auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(tutorial->OnTutorialPartFinishedEvent, this,
                           [this](Core::KEventSender, const auto&) {
                               // The view is fetched when the event fires and not captured, so a
                               // view that has gone by then is simply skipped.
                               if (GameEndScreenNormalModeView* view = View()) view->Refresh();
                           });
    }
}

void GameEndScreenNormalModeController::OnRemoveEvents() {
    // One container holds the view, area, module, currency and tutorial subscriptions, so a new
    // one added through _subscriptions needs no removal code of its own.
    _subscriptions.Clear();
}

// --- box openings ---

bool GameEndScreenNormalModeController::IsWon() const {
    // No model counts as not won.
    return _model && _model->Winner() == Common::UserType::Player;
}

// Updates two places after a reward popup: the slots, if the area is on screen, and then the
// results panel. A hidden area is left alone, which is its state while the box tutorial is not
// completed.
void GameEndScreenNormalModeController::BoxRewardClaimed(bool isRewardClaimedFromTheDroppedBox) {
    if (GameEndScreenBoxAreaController* area = _boxAreaController.get()) {
        const GameEndScreenBoxAreaView* areaView = area->View();
        if (areaView != nullptr && areaView->Visible()) {
            area->RewardedBoxClaimed(isRewardClaimedFromTheDroppedBox);
            area->Refresh();
        }
    }
    // The coin, ring and experience block is always asked for; the box block only while this
    // match's box is still unopened and the match was won. Opening an older box after a win gives
    // both entries, while opening the dropped box, or any box after a loss, gives only the first.
    GameEndScreenResultList list{GameEndScreenResult::CoinAndRingAndXp};
    if (!isRewardClaimedFromTheDroppedBox && IsWon()) list.push_back(GameEndScreenResult::Box);
    GameEndScreenNormalModeView* view = View();
    GameEndScreenNormalModeGameResultsUI* results =
        view != nullptr ? view->GameEndScreenGameResultsUI() : nullptr;
    if (results == nullptr) return;
    // Comes before RefreshState, which leaves the box block hidden once
    // _didDroppedBoxRewardClaimed is set, whatever the list says.
    if (isRewardClaimedFromTheDroppedBox) results->DroppedBoxRewardClaimed();
    results->RefreshState(list);
}

void GameEndScreenNormalModeController::OnBoxAreaBtnOpenNowClicked(Core::KEventSender,
                                                                   const Core::KEventArgs&) {
    // Passes the area's press on with this controller as the sender, so listeners need not know
    // the area.
    Extensions::KExtensions::Raise(OnBoxAreaBtnOpenNowClickedEvent, this);
}

void GameEndScreenNormalModeController::OnBoxArriveAnimationCompleted(Core::KEventSender,
                                                                      const Core::KEventArgs&) {
    // The box part of the tutorial starts only when the box has finished arriving, and not at all
    // for a player who has completed it.
    if (Support::IsBoxTutorialCompleted(OWNER)) return;
    if (auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "OnBoxArriveAnimationCompleted"))
        tutorial->StartBoxPartTutorial();
}

// --- presses ---

bool GameEndScreenNormalModeController::CheckInternet() {
    // Only NotReachable stops a press. Any other value lets the request go out, and a failure
    // after that comes back through OnMatchmakingRequestFailed.
    if (Platform::Device::InternetReachability() != Platform::NetworkReachability::NotReachable) return true;
    Game::GameManagerContainer* container = Game::GameManagerContainer::Instance();
    if (App::NoConnectionView* toast = container != nullptr ? container->NoConnectionView() : nullptr)
        toast->ShowView();
    else
        Core::Missing(OWNER, "CheckInternet", "NoConnectionView");
    // Runs whether or not the toast was found, since the caller returns at once and sends nothing.
    HideWaitingResponse();
    return false;
}

bool GameEndScreenNormalModeController::RequestMatchmaking(const std::string& courtId) {
    auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "RequestMatchmaking");
    if (matchmaking == nullptr) {
        // Nothing will answer: the overlay must not stay up.
        HideWaitingResponse();
        return false;
    }
    // True means only that the request was handed over, not that a match was found.
    matchmaking->RequestMatchmaking(Common::MatchType::NormalMode, courtId, false, true);
    return true;
}

bool GameEndScreenNormalModeController::AllowEnterCourt(const Data::CourtConfigInfoData& court) {
    // An unplayable court is refused before its fee is looked at, so even a court with no coin or
    // gem fee cannot slip through.
    if (!court.IsPlayable()) return false;
    const Data::CourtEntryCurrencyRequirementsConfig& fee =
        court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig;
    const bool gold = fee.VCType == CurrencyManager::VIRTUAL_CURRENCY_GOLD;
    const bool gem = fee.VCType == CurrencyManager::VIRTUAL_CURRENCY_GEM;
    if (!gold && !gem) return true;
    CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowEnterCourt");
    // Without the currency manager a coin or gem fee cannot be checked, so entry is refused. Fees
    // in other currencies have already been let through above.
    if (currency == nullptr) return false;
    // A gold fee with Value 100 asks AllowBuyWithCoin(100); a gem fee with the same Value asks
    // AllowBuyWithGem(100). This is only a question, and nothing is spent here.
    return gold ? currency->AllowBuyWithCoin(fee.Value) : currency->AllowBuyWithGem(fee.Value);
}

void GameEndScreenNormalModeController::OnBtnPlayAgainClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!CheckInternet()) return;
    GameEndScreenNormalModeView* view = View();
    // The view decides whether the same court can be played again. If it can but the court is
    // unknown, the press ends here and does not fall through to the store.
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
    if (auto* menu = App::Need<Game::MatchManagerSlot::GameEndMenu>(OWNER, "OnBtnPlayAgainClicked"))
        menu->ChangeGameEndMenu(Application::Managers::GameEndMenu::Store, false);
    // Independent of the menu change above: if one of the two managers is missing, the other step
    // still happens.
    if (auto* store = App::FindAs<App::AppManagerSlot::Purchase, Application::Managers::IPurchases>())
        store->StoreMenuSnapRequest(Store::StoreProductType::Gold);
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnBtnPlayNextCourtClicked(Core::KEventSender,
                                                                  const Core::KEventArgs&) {
    if (!CheckInternet()) return;
    GameEndScreenNormalModeView* view = View();
    if (view == nullptr) return;
    if (const std::optional<Data::CourtConfigInfoData> last = view->GetLastUnlockedCourtConfigInfoData()) {
        // Set before the fee check, so the newest unlocked court becomes the target even if the
        // match is then requested on the court just played.
        Application::Helpers::CourtHelper::SetNormalModeTargetCourtId(last->Id);
        if (AllowEnterCourt(*last)) {
            RequestMatchmaking(last->Id);
            return;
        }
    }
    // Second choice is the court just played. If the unlocked court costs 500 coins and the player
    // can pay only for the current one at 100, the request goes to the current one.
    if (view->AllowRestartGame() && _model && _model->CourtConfigInfoData != nullptr) {
        RequestMatchmaking(_model->CourtConfigInfoData->Id);
        return;
    }
    // Neither court can be entered, so nothing is requested; unlike play again, this press does
    // not lead to the store.
    view->Refresh();
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnBtnHomeClicked(Core::KEventSender, const Core::KEventArgs&) {
    // Leaving the result screen ends the count of watched ads for the full-slot box, both here and
    // when a new match starts. Going home sends no request, so it needs no connection check.
    Support::ResetWatchedAdCountForSlotFullBox(OWNER, "OnBtnHomeClicked");
    Support::TransitionThen(OWNER, &App::AppStateManager::ReturnToHomeMenu, "OnBtnHomeClicked");
}

// --- the module's answers and balance changes ---

void GameEndScreenNormalModeController::OnPlayAgainRequestSucceeded(Core::KEventSender,
                                                                    const Core::KEventArgs&) {
    Support::ResetWatchedAdCountForSlotFullBox(OWNER, "OnPlayAgainRequestSucceeded");
    // RestartGame is handed over as a member pointer for TransitionThen to call, so this method
    // does not call it directly.
    Support::TransitionThen(OWNER, &App::AppStateManager::RestartGame, "OnPlayAgainRequestSucceeded");
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnMatchmakingRequestFailed(Core::KEventSender,
                                                                   const Core::KEventArgs&) {
    // The screen stays as it is, so the player can press again once the overlay is gone.
    HideWaitingResponse();
}

void GameEndScreenNormalModeController::OnCoinValueChanged(
    Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
    // A new balance can change which courts are affordable, so the view refreshes. The event's own
    // arguments are not used.
    if (GameEndScreenNormalModeView* view = View()) view->Refresh();
}

void GameEndScreenNormalModeController::OnGemValueChanged(
    Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
    if (GameEndScreenNormalModeView* view = View()) view->Refresh();
}

void GameEndScreenNormalModeController::HideWaitingResponse() {
    // This controller only ever lowers the overlay. Calling it when the overlay is already down,
    // or when there is no view, does no harm.
    if (GameEndScreenNormalModeView* view = View()) view->SetWaitingResponse(false);
}

}  // namespace Tessaly::Swishvale::Matchmaking
