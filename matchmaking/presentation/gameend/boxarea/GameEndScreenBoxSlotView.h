#pragma once

#include "common/BoxSlotState.h"
#include "framework/core/KView.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotModel.h"

namespace Tessaly::Swishvale::Matchmaking {

class GameEndScreenBoxSlotState_Empty;
class GameEndScreenBoxSlotState_Full;
class GameEndScreenBoxSlotState_Locked;

// One slot of the match-end box area ("BoxSlot_0" ...): empty, locked by level, or a box.
// The state is worked out anew at every show and refresh:
//   1. the last slot below the level that opens it: Locked, even with a box in it;
//   2. no box (or one without an instance id): Empty;
//   3. the box this match dropped: Empty (the results panel shows that box by itself);
//   4. otherwise Full.
class GameEndScreenBoxSlotView : public Tessaly::Mvc::KView<GameEndScreenBoxSlotModel> {
public:
    struct SceneReferences {
        GameEndScreenBoxSlotState_Empty* EmptyStateView = nullptr;
        GameEndScreenBoxSlotState_Locked* LockedStateView = nullptr;
        GameEndScreenBoxSlotState_Full* FullStateView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Common::BoxSlotState State() const { return _state; }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    Common::BoxSlotState Evaluate() const;
    void SetState(Common::BoxSlotState state);
    void HideStates();

    SceneReferences _references;
    Common::BoxSlotState _state = Common::BoxSlotState::Empty;
};

}  // namespace Tessaly::Swishvale::Matchmaking
