/*
 * Declares the view of an occupied slot, which keeps one of four sub-views showing. Both show and
 * refresh recompute the state from scratch, so a change in the box or in the manager is picked up
 * by refreshing.
 */
#pragma once

#include <memory>

#include "boxes/application/data/BoxData.h"
#include "common/BoxSlotState.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Lobby {

// Forward declarations suffice for the pointers and weak references here; the .cpp includes the
// full classes to call them.
class BoxAreaSlotViewStateFull_Idle;
class BoxAreaSlotViewStateFull_InProgress;
class BoxAreaSlotViewStateFull_Locked;
class BoxAreaSlotViewStateFull_Unlocked;

struct BoxAreaSlotViewState_FullData : Core::Behaviours::KBehaviourData {
    // May be null; CalculateState and SetState both accept that.
    std::shared_ptr<Data::TimedBoxData> TimedBoxData;
};

// A slot with a box: waiting to be unlocked (Idle), counting down (InProgress), ready to open
// (Unlocked), or waiting while another box unlocks (Locked). The box's own unlock state comes
// first: a completed box shows Unlocked even while another box unlocks.
class BoxAreaSlotViewState_Full : public Core::Behaviours::KBehaviour<BoxAreaSlotViewState_FullData> {
public:
    // Plain pointers for handing over the sub-views; SetSceneReferences stores them as weak
    // references, so this class does not own them.
    struct SceneReferences {
        BoxAreaSlotViewStateFull_Idle* IdleStateView = nullptr;
        BoxAreaSlotViewStateFull_InProgress* InProgressStateView = nullptr;
        BoxAreaSlotViewStateFull_Unlocked* UnlockedStateView = nullptr;
        BoxAreaSlotViewStateFull_Locked* LockedStateView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Changes nothing; the result takes effect only through SetState.
    Common::BoxSlotFullState CalculateState() const;
    void SetState(Common::BoxSlotFullState state);
    // The state last passed to SetState, not a fresh calculation; hiding leaves it as it was.
    Common::BoxSlotFullState State() const { return _state; }

    BoxAreaSlotViewStateFull_Idle* IdleStateView() const { return _idleStateView.Get(); }
    BoxAreaSlotViewStateFull_InProgress* InProgressStateView() const { return _inProgressStateView.Get(); }
    BoxAreaSlotViewStateFull_Unlocked* UnlockedStateView() const { return _unlockedStateView.Get(); }
    BoxAreaSlotViewStateFull_Locked* LockedStateView() const { return _lockedStateView.Get(); }

protected:
    void OnShow() override { SetState(CalculateState()); }
    void OnRefresh() override { SetState(CalculateState()); }
    void OnHide() override;

private:
    void HideSubStates();

    Platform::Weak<BoxAreaSlotViewStateFull_Idle> _idleStateView;
    Platform::Weak<BoxAreaSlotViewStateFull_InProgress> _inProgressStateView;
    Platform::Weak<BoxAreaSlotViewStateFull_Unlocked> _unlockedStateView;
    Platform::Weak<BoxAreaSlotViewStateFull_Locked> _lockedStateView;
    Common::BoxSlotFullState _state = Common::BoxSlotFullState::Idle;
};

}  // namespace Tessaly::Swishvale::Lobby
