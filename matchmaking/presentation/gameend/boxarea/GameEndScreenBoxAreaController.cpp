#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaController.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/MvcFactory.h"
#include "lobby/application/LevelManager.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotView.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Application::Managers::BoxManager;

constexpr const char* OWNER = "GameEndScreenBoxAreaController";

std::vector<const Data::TimedBoxData*> CurrentBoxes(const char* step) {
    std::vector<const Data::TimedBoxData*> list;
    if (const BoxManager* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>()) {
        for (const auto& box : boxes->TimedBoxDataList()) list.push_back(box.get());
    } else {
        Core::Missing(OWNER, step, "BoxManager");
    }
    return list;
}

// What the end-match reply says of the won box: no free slot for it. Before the reply (or
// after a failed request) nothing is known to be full.
bool IsSlotsFullByReply(const char* step) {
    return Support::IsReplyArrived(OWNER, step) && !Support::IsGiveBoxRewardSucceeded(OWNER, step);
}

}  // namespace

// --- slots ---

void GameEndScreenBoxAreaController::OnInit() {
    _boxAreaSlotControllerList.clear();
    GameEndScreenBoxAreaView* view = View();
    if (view == nullptr) return;
    const std::vector<GameEndScreenBoxSlotView*>& slots = view->BoxAreaSlotViewList();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto model = factory.CreateModel<GameEndScreenBoxSlotModel>();
        // Boxes beyond the slots are not shown.
        if (_model && i < _model->TimedBoxDataList.size()) model->TimedBoxData = _model->TimedBoxDataList[i];
        model->IsLastSlot = i + 1 == slots.size();
        _boxAreaSlotControllerList.push_back(
            factory.CreateController<GameEndScreenBoxSlotController>(model, slots[i]));
    }
}

void GameEndScreenBoxAreaController::OnDeInit() {
    for (auto& slot : _boxAreaSlotControllerList) slot->DeInit();
    _boxAreaSlotControllerList.clear();
}

void GameEndScreenBoxAreaController::RefreshMVCs() {
    for (std::size_t i = 0; i < _boxAreaSlotControllerList.size(); ++i) {
        GameEndScreenBoxSlotController& slot = *_boxAreaSlotControllerList[i];
        if (const std::shared_ptr<GameEndScreenBoxSlotModel>& model = slot.Model())
            model->SetTimedBoxData(_model && i < _model->TimedBoxDataList.size() ? _model->TimedBoxDataList[i]
                                                                                 : nullptr);
        if (GameEndScreenBoxSlotView* view = slot.View(); view != nullptr && view->Visible()) view->Refresh();
    }
}

// --- operations of the end screens ---

void GameEndScreenBoxAreaController::RefreshModel() {
    if (!_model) return;
    _model->SetCurrentCourtGameEndDroppedBoxItemId(Support::DroppedBoxId(OWNER, "RefreshModel"));
    _model->SetCurrentCourtGameEndDroppedBoxInstanceId(Support::DroppedBoxInstanceId(OWNER, "RefreshModel"));
    _model->SetIsSlotsFull(IsSlotsFullByReply("RefreshModel"));
    _model->SetTimedBoxDataList(CurrentBoxes("RefreshModel"));
}

void GameEndScreenBoxAreaController::RewardedBoxClaimed(bool isRewardClaimedFromTheDroppedBox) {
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
    RefreshMVCs();
    for (auto& slot : _boxAreaSlotControllerList) slot->Show();
}

void GameEndScreenBoxAreaController::OnHide() {
    for (auto& slot : _boxAreaSlotControllerList) slot->Hide();
}

void GameEndScreenBoxAreaController::OnAddEvents() {
    OnRemoveEvents();
    if (GameEndScreenBoxAreaView* view = View())
        view->OnBtnOpenNowClickedEvent.Add(this, &GameEndScreenBoxAreaController::OnViewBtnOpenNowClicked);
    // Every change of the box list or of a box's state, and the level-up that opens the last
    // slot: the model from the box manager again, then the slots.
    const auto changed = [this](Core::KEventSender, const auto&) { OnBoxesChanged(); };
    if (BoxManager* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>()) {
        boxes->OnBoxAddedEvent.Add(this, changed);
        boxes->OnBoxOpenedEvent.Add(this, changed);
        boxes->OnBoxUnlockStartedEvent.Add(this, changed);
        boxes->OnBoxUnlockCompletedEvent.Add(this, changed);
        boxes->OnBoxUnlockSkippedEvent.Add(this, changed);
        boxes->OnBoxInstantUnlockCompletedEvent.Add(this, changed);
        boxes->OnBoxUnlockStartFailedEvent.Add(this, changed);
        boxes->OnBoxUnlockSkipFailedEvent.Add(this, changed);
        boxes->OnBoxUnlockCompleteFailedEvent.Add(this, changed);
        boxes->OnBoxOpenFailedEvent.Add(this, changed);
        boxes->OnBoxInstantUnlockCompleteFailedEvent.Add(this, changed);
        boxes->OnBoxInstantOpenFailedEvent.Add(this, changed);
        boxes->OnBoxUnlockSkipWithAdSucceededEvent.Add(this, changed);
        boxes->OnBoxUnlockSkipWithAdFailedEvent.Add(this, changed);
        _boxes = boxes;
    } else {
        Core::Missing(OWNER, "OnAddEvents", "BoxManager");
    }
    if (auto* levels = App::AppManagerContainer::Find<App::AppManagerSlot::Level>()) {
        levels->OnLevelIncreasedEvent.Add(this, changed);
        _levels = levels;
    } else {
        Core::Missing(OWNER, "OnAddEvents", "LevelManager");
    }
    if (auto* matchmaking = App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>()) {
        Application::Modules::NormalModeMatchmakingModule& module =
            matchmaking->NormalModeMatchmakingModule();
        module.OnMatchmakingEndMatchRequestSucceededEvent.Add(
            this, [this](Core::KEventSender, const Core::KEventArgs&) { OnEndMatchRequestAnswered(true); });
        module.OnMatchmakingEndMatchRequestFailedEvent.Add(
            this, [this](Core::KEventSender, const Core::KEventArgs&) { OnEndMatchRequestAnswered(false); });
        _module = &module;
    } else {
        Core::Missing(OWNER, "OnAddEvents", "MatchmakingManager");
    }
    Core::Missing(OWNER, "OnAddEvents", "BlacktopMatchmakingModule");
}

void GameEndScreenBoxAreaController::OnRemoveEvents() {
    if (GameEndScreenBoxAreaView* view = View())
        view->OnBtnOpenNowClickedEvent.Remove(this, &GameEndScreenBoxAreaController::OnViewBtnOpenNowClicked);
    if (BoxManager* boxes = _boxes.Get()) {
        for (auto* event : {&boxes->OnBoxOpenFailedEvent, &boxes->OnBoxUnlockStartFailedEvent,
                            &boxes->OnBoxUnlockSkipFailedEvent, &boxes->OnBoxUnlockCompleteFailedEvent,
                            &boxes->OnBoxInstantUnlockCompleteFailedEvent,
                            &boxes->OnBoxInstantOpenFailedEvent, &boxes->OnBoxUnlockSkipWithAdFailedEvent})
            event->RemoveOwner(this);
        for (auto* event : {&boxes->OnBoxAddedEvent, &boxes->OnBoxOpenedEvent,
                            &boxes->OnBoxUnlockStartedEvent, &boxes->OnBoxUnlockCompletedEvent,
                            &boxes->OnBoxUnlockSkippedEvent, &boxes->OnBoxInstantUnlockCompletedEvent})
            event->RemoveOwner(this);
        boxes->OnBoxUnlockSkipWithAdSucceededEvent.RemoveOwner(this);
    }
    if (auto* levels = _levels.Get()) levels->OnLevelIncreasedEvent.RemoveOwner(this);
    if (auto* module = _module.Get()) {
        module->OnMatchmakingEndMatchRequestSucceededEvent.RemoveOwner(this);
        module->OnMatchmakingEndMatchRequestFailedEvent.RemoveOwner(this);
    }
    _boxes = {};
    _levels = {};
    _module = {};
}

// --- events ---

void GameEndScreenBoxAreaController::OnBoxesChanged() {
    RefreshModel();
    RefreshMVCs();
}

void GameEndScreenBoxAreaController::OnEndMatchRequestAnswered(bool succeeded) {
    // A failed request, or a reply that said the call failed, leaves no last chance.
    if (_model)
        _model->SetCanLastChanceBoxBeSeen(succeeded && IsSlotsFullByReply("OnEndMatchRequestAnswered"));
    RefreshModel();
    RefreshMVCs();
    if (GameEndScreenBoxAreaView* view = View()) {
        view->Refresh();
        view->ActivateCanvasGroup();
    }
}

void GameEndScreenBoxAreaController::OnViewBtnOpenNowClicked(Core::KEventSender, const Core::KEventArgs&) {
    Extensions::KExtensions::Raise(OnBtnOpenNowClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Matchmaking
