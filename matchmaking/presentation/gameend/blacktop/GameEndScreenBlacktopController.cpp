/*
 * Makes the decisions of the Blacktop result screen, standing between its view, the box slots and
 * the matchmaking module. Init sets up the two avatars and a child controller for the box slots;
 * show hands both the winner before showing them. A tap on next match comes in as the view's event
 * and goes out as a request to the module, whose success restarts the game. The view puts its
 * waiting overlay up before that event arrives, so the paths here that end the attempt take it
 * down again.
 */
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopController.h"

#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/TransitionView.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopPlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/device/Device.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
constexpr const char* OWNER = "GameEndScreenBlacktopController";

}  // namespace

// Copes with a missing view or model: the avatars then get null objects or null data, and the
// winner falls back to Enemy, the same result a tied score gives.
void GameEndScreenBlacktopController::OnInit() {
    GameEndScreenBlacktopView* view = View();
    GameEndScreenBlacktopPlayersContainerUI* players =
        view != nullptr ? view->GameEndScreenPlayersContainerUI() : nullptr;
    _characterAvatars.Init(OWNER,
                           players != nullptr ? players->References().PlayerCharacterAvatarView : nullptr,
                           _model ? _model->PlayerCharacterData.get() : nullptr,
                           players != nullptr ? players->References().OpponentCharacterAvatarView : nullptr,
                           _model ? _model->OpponentCharacterData.get() : nullptr);
    GameEndScreenBoxAreaView* area = view != nullptr ? view->BoxAreaView() : nullptr;
    // The avatars are already set up here, so a screen without a box area still has them.
    // _boxAreaController stays null in that case, which is why the other methods test it before
    // use.
    if (area == nullptr) return Core::Missing(OWNER, "OnInit", "GameEndScreenBoxAreaView");
    // Plain pointers into the box manager's own list, which keeps ownership of the records.
    // Without a manager the list stays empty and the area is still built.
    std::vector<const Data::TimedBoxData*> boxes;
    if (auto* manager = App::Need<App::AppManagerSlot::Box>(OWNER, "OnInit"))
        for (const auto& box : manager->TimedBoxDataList()) boxes.push_back(box.get());
    // Read once, so the two flags passed to Create below cannot differ.
    const bool slotsFull = Support::IsSlotsFullByReply(OWNER, "OnInit");
    auto model =
        GameEndScreenBoxAreaModel::Create(std::move(boxes), Support::DroppedBoxId(OWNER, "OnInit"),
                                          Support::DroppedBoxInstanceId(OWNER, "OnInit"), slotsFull,
                                          slotsFull, _model ? _model->Winner() : Common::UserType::Enemy);
    _boxAreaController =
        Mvc::MvcFactory::Instance().CreateController<GameEndScreenBoxAreaController>(model, area);
}

// The child controller gets its DeInit while it still exists; reset then destroys it and leaves
// null, so a second call skips it.
void GameEndScreenBlacktopController::OnDeInit() {
    _characterAvatars.DeInit();
    if (_boxAreaController) _boxAreaController->DeInit();
    _boxAreaController.reset();
}

void GameEndScreenBlacktopController::OnShow() {
    _characterAvatars.Show(_model ? _model->Winner() : Common::UserType::Enemy);
    GameEndScreenBoxAreaController* area = _boxAreaController.get();
    if (area == nullptr) return;
    // The area's model was filled at init. The slots-full flag and the winner are read again on
    // show, because Winner() works from live score records that may have moved on since then.
    if (const auto& model = area->Model()) {
        model->SetCanLastChanceBoxBeSeen(Support::IsSlotsFullByReply(OWNER, "OnShow"));
        if (_model) model->Winner = _model->Winner();
    }
    // After the two writes above and before Show, so the area refreshes from the new values and
    // not from those of init.
    area->RefreshModel();
    // No tutorial on a Blacktop court: the slots always show.
    area->Show();
}

void GameEndScreenBlacktopController::OnHide() {
    _characterAvatars.Hide();
    if (_boxAreaController) _boxAreaController->Hide();
}

// Clearing first makes a repeated call harmless: without it each handler would be subscribed
// twice, and one tap on next match would send two requests.
void GameEndScreenBlacktopController::OnAddEvents() {
    OnRemoveEvents();
    if (GameEndScreenBlacktopView* view = View()) {
        _subscriptions.Add(view->OnBtnNextMatchClickedEvent, this,
                           &GameEndScreenBlacktopController::OnBtnNextMatchClicked);
        _subscriptions.Add(view->OnBtnHomeClickedEvent, this,
                           &GameEndScreenBlacktopController::OnBtnHomeClicked);
    }
    // The area's event is raised again as this controller's own, with this controller as the
    // sender, so a listener outside needs no link to the child.
    if (_boxAreaController)
        _subscriptions.Add(_boxAreaController->OnBtnOpenNowClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               Extensions::KExtensions::Raise(OnBoxAreaBtnOpenNowClickedEvent, this);
                           });
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents")) {
        auto& module = matchmaking->BlacktopMatchmakingModule();
        _subscriptions.Add(module.OnMatchmakingRequestSucceededEvent, this,
                           &GameEndScreenBlacktopController::OnMatchmakingRequestSucceeded);
        // A failed request changes nothing but the overlay: the result screen stays up.
        _subscriptions.Add(module.OnMatchmakingRequestFailedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { HideWaitingResponse(); });
    }
}

bool GameEndScreenBlacktopController::IsWon() const {
    return _model && _model->Winner() == Common::UserType::Player;
}

// Brings the area and the result rows up to date after a box was opened. The coin, ring and XP row
// is always listed; the box row joins it only after a win in which the opened box was not the
// dropped one. So a win with another box opened gives both rows, while opening the dropped box, or
// a loss, gives the first row alone.
void GameEndScreenBlacktopController::BoxRewardClaimed(bool isRewardClaimedFromTheDroppedBox) {
    if (GameEndScreenBoxAreaController* area = _boxAreaController.get()) {
        // Whether or not the area is visible.
        area->RewardedBoxClaimed(isRewardClaimedFromTheDroppedBox);
        area->Refresh();
    }
    GameEndScreenResultList list{GameEndScreenResult::CoinAndRingAndXp};
    if (!isRewardClaimedFromTheDroppedBox && IsWon()) list.push_back(GameEndScreenResult::Box);
    GameEndScreenBlacktopView* view = View();
    GameEndScreenBlacktopGameResultsUI* results =
        view != nullptr ? view->GameEndScreenGameResultsUI() : nullptr;
    if (results == nullptr) return;
    // Set before RefreshState, so the refresh already finds the dropped box marked as claimed. The
    // flag is only ever raised here, so a later call for another box does not take it back.
    if (isRewardClaimedFromTheDroppedBox) results->_didDroppedBoxRewardClaimed = true;
    results->RefreshState(list);
}

// Runs with the overlay already shown by the view. Each early return therefore hides it, since no
// answer of the module would come to do so.
void GameEndScreenBlacktopController::OnBtnNextMatchClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (Platform::Device::InternetReachability() == Platform::NetworkReachability::NotReachable) {
        Game::GameManagerContainer* container = Game::GameManagerContainer::Instance();
        if (App::NoConnectionView* toast = container != nullptr ? container->NoConnectionView() : nullptr)
            toast->ShowView();
        else
            Core::Missing(OWNER, "OnBtnNextMatchClicked", "NoConnectionView");
        return HideWaitingResponse();
    }
    // The court's id goes into the request, so a model without a court ends the attempt just as a
    // missing manager does.
    auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "RequestMatchmaking");
    if (matchmaking == nullptr || !_model || _model->CourtConfigData == nullptr) return HideWaitingResponse();
    // The overlay stays until the module answers.
    matchmaking->RequestMatchmaking(Common::MatchType::Blacktop, _model->CourtConfigData->Id, false, true);
}

void GameEndScreenBlacktopController::OnBtnHomeClicked(Core::KEventSender, const Core::KEventArgs&) {
    Support::ResetWatchedAdCountForSlotFullBox(OWNER, "OnBtnHomeClicked");
    Support::TransitionThen(OWNER, &App::AppStateManager::ReturnToHomeMenu, "OnBtnHomeClicked");
}

// The module's answer to the request: the watched-ad count is reset as on the way home, but the
// transition leads to RestartGame instead of the home menu.
void GameEndScreenBlacktopController::OnMatchmakingRequestSucceeded(Core::KEventSender,
                                                                    const Core::KEventArgs&) {
    Support::ResetWatchedAdCountForSlotFullBox(OWNER, "OnMatchmakingRequestSucceeded");
    Support::TransitionThen(OWNER, &App::AppStateManager::RestartGame, "OnMatchmakingRequestSucceeded");
    HideWaitingResponse();
}

void GameEndScreenBlacktopController::HideWaitingResponse() {
    if (GameEndScreenBlacktopView* view = View()) view->SetWaitingResponse(false);
}

}  // namespace Tessaly::Swishvale::Matchmaking
