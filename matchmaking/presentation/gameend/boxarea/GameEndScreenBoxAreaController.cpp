/*
 * Keeps the box slots and the banner of a match-end screen in step with the box manager and the
 * end-match reply. Events lead to RefreshModel, which re-reads both sources into the shared model,
 * and then to RefreshMVCs, which hands each slot its box by index. That order matters: the slots
 * copy pointers out of the model, so drawing before the model is renewed would show old records.
 * The last-chance flag is kept apart from this refresh and changes only when a reply arrives or
 * the dropped box is claimed.
 */
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotView.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/scene/SceneObject.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Application::Managers::BoxManager;

constexpr const char* OWNER = "GameEndScreenBoxAreaController";

// The pointers refer to records the box manager owns, so a list must be fetched anew after each
// change and not kept. Without a box manager the list is empty and the slots show no boxes.
std::vector<const Data::TimedBoxData*> CurrentBoxes(const char* step) {
    std::vector<const Data::TimedBoxData*> list;
    if (const BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, step)) {
        for (const auto& box : boxes->TimedBoxDataList()) list.push_back(box.get());
    }
    return list;
}

}  // namespace

// --- slots ---

void GameEndScreenBoxAreaController::OnInit() {
    // Cleared before the view is checked, so an area without a view has no slots at all instead of
    // those from an earlier init.
    _boxAreaSlotControllerList.clear();
    GameEndScreenBoxAreaView* view = View();
    if (view == nullptr) return;
    const std::vector<GameEndScreenBoxSlotView*>& slots = view->BoxAreaSlotViewList();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // The views decide how many slots there are, not the boxes. With four views and two boxes,
    // slots 0 and 1 get a box and slots 2 and 3 are created without one.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto model = factory.CreateModel<GameEndScreenBoxSlotModel>();
        // Boxes beyond the slots are not shown.
        if (_model && i < _model->TimedBoxDataList.size()) model->TimedBoxData = _model->TimedBoxDataList[i];
        // With four views this is true for i = 3 only. It depends on the position, not on whether
        // the slot holds a box.
        model->IsLastSlot = i + 1 == slots.size();
        _boxAreaSlotControllerList.push_back(
            factory.CreateController<GameEndScreenBoxSlotController>(model, slots[i]));
    }
}

void GameEndScreenBoxAreaController::OnDeInit() {
    // Each controller is shut down while it still exists; clearing the list destroys them.
    for (auto& slot : _boxAreaSlotControllerList) slot->DeInit();
    _boxAreaSlotControllerList.clear();
}

void GameEndScreenBoxAreaController::RefreshMVCs() {
    // Unlike init, this also writes null to the slots past the end of the list. If the list
    // shrinks from three boxes to two, slot 2 loses its old pointer here, which would otherwise
    // refer to a record the box manager may have dropped.
    for (std::size_t i = 0; i < _boxAreaSlotControllerList.size(); ++i) {
        GameEndScreenBoxSlotController& slot = *_boxAreaSlotControllerList[i];
        if (const std::shared_ptr<GameEndScreenBoxSlotModel>& model = slot.Model())
            model->SetTimedBoxData(_model && i < _model->TimedBoxDataList.size() ? _model->TimedBoxDataList[i]
                                                                                 : nullptr);
        // A hidden view is not redrawn, but its model has been brought up to date above all the
        // same.
        if (GameEndScreenBoxSlotView* view = slot.View(); view != nullptr && view->Visible()) view->Refresh();
    }
}

// --- operations of the end screens ---

void GameEndScreenBoxAreaController::RefreshModel() {
    // Changes data only; nothing is redrawn until RefreshMVCs or Refresh follows. Winner and
    // CanLastChanceBoxBeSeen are left alone, so a box event cannot bring back an offer that was
    // used up.
    if (!_model) return;
    _model->SetCurrentCourtGameEndDroppedBoxItemId(Support::DroppedBoxId(OWNER, "RefreshModel"));
    _model->SetCurrentCourtGameEndDroppedBoxInstanceId(Support::DroppedBoxInstanceId(OWNER, "RefreshModel"));
    _model->SetIsSlotsFull(Support::IsSlotsFullByReply(OWNER, "RefreshModel"));
    _model->SetTimedBoxDataList(CurrentBoxes("RefreshModel"));
}

void GameEndScreenBoxAreaController::RewardedBoxClaimed(bool isRewardClaimedFromTheDroppedBox) {
    // Clears the flag and never sets it, and a claim from another box changes nothing. The banner
    // itself disappears at the next refresh of the view.
    if (_model && isRewardClaimedFromTheDroppedBox) _model->SetCanLastChanceBoxBeSeen(false);
}

void GameEndScreenBoxAreaController::Refresh() {
    RefreshMVCs();
    if (GameEndScreenBoxAreaView* view = View()) view->Refresh();
}

bool GameEndScreenBoxAreaController::AllowGetBoxSlotViewBoxPosition(
    const std::string& timedBoxItemInstanceId) const {
    for (const auto& slot : _boxAreaSlotControllerList)
        if (const auto& model = slot->Model(); model && model->TimedBoxData != nullptr &&
                                               model->TimedBoxData->ItemInstanceId == timedBoxItemInstanceId)
            return true;
    return false;
}

// Uses the same match as AllowGetBoxSlotViewBoxPosition but also needs the slot's view; a matching
// slot without one is passed over. The fallback cannot be told from a slot that really stands at
// the origin, so the result alone does not say whether the box was found.
Platform::Vec2 GameEndScreenBoxAreaController::GetBoxSlotViewBoxPosition(
    const std::string& timedBoxItemInstanceId) const {
    for (const auto& slot : _boxAreaSlotControllerList) {
        const auto& model = slot->Model();
        if (!model || model->TimedBoxData == nullptr ||
            model->TimedBoxData->ItemInstanceId != timedBoxItemInstanceId)
            continue;
        if (const GameEndScreenBoxSlotView* view = slot->View()) {
            const Platform::Vec3 world = view->Object().GetTransform().Position();
            return {world.x, world.y};
        }
    }
    return {0.0f, 0.0f};
}

// --- lifetime ---

void GameEndScreenBoxAreaController::OnShow() {
    // The slots get their boxes before they are shown. The list is taken from the model as it is,
    // so the owner has to call RefreshModel beforehand if boxes may have changed while the area
    // was hidden.
    RefreshMVCs();
    for (auto& slot : _boxAreaSlotControllerList) slot->Show();
}

void GameEndScreenBoxAreaController::OnHide() {
    for (auto& slot : _boxAreaSlotControllerList) slot->Hide();
}

void GameEndScreenBoxAreaController::OnAddEvents() {
    // Drops earlier subscriptions first, so that adding events twice does not make every handler
    // run twice.
    OnRemoveEvents();
    if (GameEndScreenBoxAreaView* view = View())
        _subscriptions.Add(view->OnBtnOpenNowClickedEvent, this,
                           &GameEndScreenBoxAreaController::OnViewBtnOpenNowClicked);
    // Every change of the box list or of a box's state, and the level-up that opens the last
    // slot: the model from the box manager again, then the slots.
    const auto changed = [this](Core::KEventSender, const auto&) { OnBoxesChanged(); };
    // The failure events are subscribed as well, so the slots return to the manager's actual state
    // after a refused action. The handler's generic second parameter lets it serve events with
    // different argument types.
    if (BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(boxes->OnBoxAddedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxOpenedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockStartedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockCompletedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockSkippedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxInstantUnlockCompletedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockStartFailedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockSkipFailedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockCompleteFailedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxOpenFailedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxInstantUnlockCompleteFailedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxInstantOpenFailedEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockSkipWithAdSucceededEvent, this, changed);
        _subscriptions.Add(boxes->OnBoxUnlockSkipWithAdFailedEvent, this, changed);
    }
    if (auto* levels = App::Need<App::AppManagerSlot::Level>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(levels->OnLevelIncreasedEvent, this, changed);
    }
    // Both modes are listened to whichever was played, so the area needs no knowledge of the mode;
    // both end in the same handler.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents")) {
        Application::Modules::NormalModeMatchmakingModule& module =
            matchmaking->NormalModeMatchmakingModule();
        _subscriptions.Add(
            module.OnMatchmakingEndMatchRequestSucceededEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnEndMatchRequestAnswered(true); });
        _subscriptions.Add(
            module.OnMatchmakingEndMatchRequestFailedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnEndMatchRequestAnswered(false); });
        Application::Modules::BlacktopMatchmakingModule& blacktop = matchmaking->BlacktopMatchmakingModule();
        _subscriptions.Add(
            blacktop.OnBlacktopEndMatchRequestSucceededEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnEndMatchRequestAnswered(true); });
        _subscriptions.Add(
            blacktop.OnBlacktopEndMatchRequestFailedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnEndMatchRequestAnswered(false); });
    }
}

void GameEndScreenBoxAreaController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// --- events ---

void GameEndScreenBoxAreaController::OnBoxesChanged() {
    // Redraws the slots only; the banner is not touched on this path.
    RefreshModel();
    RefreshMVCs();
}

void GameEndScreenBoxAreaController::OnEndMatchRequestAnswered(bool succeeded) {
    // A failed request, or a reply that said the call failed, leaves no last chance.
    if (_model)
        _model->SetCanLastChanceBoxBeSeen(succeeded &&
                                          Support::IsSlotsFullByReply(OWNER, "OnEndMatchRequestAnswered"));
    // The flag above and the reply's fields must both be in the model before the view refreshes,
    // as the banner depends on them together.
    RefreshModel();
    RefreshMVCs();
    if (GameEndScreenBoxAreaView* view = View()) {
        // Activated without asking AllowActivateCanvasGroup, and after a failure too, so a lost
        // request does not leave the area invisible.
        view->Refresh();
        view->ActivateCanvasGroup();
    }
}

void GameEndScreenBoxAreaController::OnViewBtnOpenNowClicked(Core::KEventSender, const Core::KEventArgs&) {
    // Raised again with this controller as the sender, so the end screen need not know the view.
    Extensions::KExtensions::Raise(OnBtnOpenNowClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Matchmaking
