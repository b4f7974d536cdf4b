/*
 * Picks which of four sub-views a slot with a box displays and makes that the one showing.
 * CalculateState derives the state from the slot's box and the box manager, and SetState records
 * it, hides all four sub-views and hands the box to the chosen one. The sub-views are held weakly,
 * so each use tests for null first.
 */
#include "boxes/presentation/area/BoxAreaSlotViewState_Full.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Idle.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_InProgress.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Locked.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Unlocked.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Lobby {

using Common::BoxSlotFullState;

void BoxAreaSlotViewState_Full::SetSceneReferences(const SceneReferences& r) {
    _idleStateView = r.IdleStateView;
    _inProgressStateView = r.InProgressStateView;
    _unlockedStateView = r.UnlockedStateView;
    _lockedStateView = r.LockedStateView;
}

BoxSlotFullState BoxAreaSlotViewState_Full::CalculateState() const {
    // Without data or without a box this is null; both duration checks are then skipped and the
    // manager alone decides between Locked and Idle.
    const Data::TimedBoxData* box = Data() ? Data()->TimedBoxData.get() : nullptr;
    if (box != nullptr && box->DurationState == Data::DurationEntityState::InProgress)
        return BoxSlotFullState::InProgress;
    if (box != nullptr && box->DurationState == Data::DurationEntityState::Completed)
        return BoxSlotFullState::Unlocked;
    // Asked only when the box itself is neither running nor completed. Without a manager the slot
    // falls back to Idle.
    const auto* boxes = App::Need<App::AppManagerSlot::Box>("BoxAreaSlotViewState_Full", "CalculateState");
    if (boxes != nullptr && boxes->IsAnyBoxInProgress()) return BoxSlotFullState::Locked;
    return BoxSlotFullState::Idle;
}

void BoxAreaSlotViewState_Full::HideSubStates() {
    if (auto* view = _idleStateView.Get()) view->Hide();
    if (auto* view = _inProgressStateView.Get()) view->Hide();
    if (auto* view = _unlockedStateView.Get()) view->Hide();
    if (auto* view = _lockedStateView.Get()) view->Hide();
}

void BoxAreaSlotViewState_Full::SetState(BoxSlotFullState state) {
    _state = state;
    // Hiding all four first means the previous state need not be known, and a repeated state is
    // hidden and shown afresh.
    HideSubStates();
    BoxAreaSlotFullSubState* view = nullptr;
    switch (state) {
        case BoxSlotFullState::Idle:
            view = _idleStateView.Get();
            break;
        case BoxSlotFullState::InProgress:
            view = _inProgressStateView.Get();
            break;
        case BoxSlotFullState::Locked:
            view = _lockedStateView.Get();
            break;
        case BoxSlotFullState::Unlocked:
            view = _unlockedStateView.Get();
            break;
    }
    // The state stays recorded even when its view is gone.
    if (view == nullptr) return;
    // The box goes in before Show, so the sub-view has its data when it appears.
    view->SetData(Data() ? Core::Behaviours::KObject(Data()->TimedBoxData) : Core::Behaviours::KObject());
    view->Show();
}

void BoxAreaSlotViewState_Full::OnHide() {
    HideSubStates();
}

}  // namespace Tessaly::Swishvale::Lobby
