/*
 * Decides which of a match-end box slot's three state views is on screen and hands it the record
 * it needs. Show and refresh take the same path: Evaluate works out the state from the model, the
 * player's level and the dropped box, then SetState hides all three views and shows the chosen
 * one. The previous state plays no part in the choice, so a refresh is enough after the box or the
 * level has changed.
 */
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStates.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Common::BoxSlotState;

constexpr const char* OWNER = "GameEndScreenBoxSlotView";

// Below the level that opens the last slot. Without the level manager the level counts 0
// (the slot stays locked); without the box manager no level is required.
bool IsLastSlotLockedByLevel() {
    const auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "Evaluate");
    if (boxes == nullptr) return false;
    const auto* levels = App::Need<App::AppManagerSlot::Level>(OWNER, "Evaluate");
    const int level = levels != nullptr ? levels->PlayerLevelData().Level : 0;
    // The comparison is strict: with a required level of 5, a player at level 4 finds the slot
    // locked and one at level 5 finds it open.
    return level < boxes->RequiredLevelForLastBoxSlot();
}

}  // namespace

void GameEndScreenBoxSlotView::OnShow() {
    SetState(Evaluate());
}

void GameEndScreenBoxSlotView::OnRefresh() {
    SetState(Evaluate());
}

void GameEndScreenBoxSlotView::OnHide() {
    // Only the views go off; _state is kept, so State() still gives the last evaluated state while
    // the slot is hidden.
    HideStates();
}

BoxSlotState GameEndScreenBoxSlotView::Evaluate() const {
    const GameEndScreenBoxSlotModel* model = _model.get();
    if (model == nullptr) return BoxSlotState::Empty;
    if (model->IsLastSlot && IsLastSlotLockedByLevel()) return BoxSlotState::Locked;
    const Data::TimedBoxData* box = model->TimedBoxData;
    if (box == nullptr || box->ItemInstanceId.empty()) return BoxSlotState::Empty;
    if (box->ItemInstanceId == Support::DroppedBoxInstanceId(OWNER, "Evaluate")) return BoxSlotState::Empty;
    return BoxSlotState::Full;
}

void GameEndScreenBoxSlotView::HideStates() {
    if (_references.EmptyStateView != nullptr) _references.EmptyStateView->Hide();
    if (_references.LockedStateView != nullptr) _references.LockedStateView->Hide();
    if (_references.FullStateView != nullptr) _references.FullStateView->Hide();
}

void GameEndScreenBoxSlotView::SetState(BoxSlotState state) {
    _state = state;
    // The slot may be going from Full to Empty on a refresh, and without this the old view would
    // stay up beside the new one.
    HideStates();
    switch (state) {
        case BoxSlotState::Empty:
            if (auto* view = _references.EmptyStateView) {
                view->SetData(std::make_shared<GameEndScreenBoxSlotState_EmptyData>());
                view->Show();
            }
            return;
        case BoxSlotState::Locked:
            if (auto* view = _references.LockedStateView) {
                view->SetData(std::make_shared<GameEndScreenBoxSlotState_LockedData>());
                view->Show();
            }
            return;
        case BoxSlotState::Full:
            if (auto* view = _references.FullStateView) {
                auto data = std::make_shared<GameEndScreenBoxSlotState_FullData>();
                // Only the pointer is handed on, so the box record must stay alive for as long as
                // the Full view reads it.
                data->TimedBoxData = _model ? _model->TimedBoxData : nullptr;
                view->SetData(data);
                view->Show();
            }
            return;
    }
}

}  // namespace Tessaly::Swishvale::Matchmaking
