#pragma once

#include "boxes/presentation/area/BoxAreaSlotModel.h"
#include "common/BoxSlotState.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Lobby {

class BoxAreaSlotViewState_Empty;
class BoxAreaSlotViewState_Locked;
class BoxAreaSlotViewState_Full;

// One slot of the lobby box area: empty (its button leads to the store), locked by level, or
// full. Full only once the tutorial's Box step 1 is Complete and the slot has a box; Locked is
// set by the area for the last slot below the required level. Each Init hides the three state
// views and shows the one of the state, with a new data record.
class BoxAreaSlotView : public Tessaly::Mvc::KView<BoxAreaSlotModel> {
public:
    // The tutorial's Box step after which slots show their boxes.
    static constexpr int BOX_STEP_SLOTS_SHOWN = 1;

    // --- scene references, set by the template ---
    void SetSceneReferences(BoxAreaSlotViewState_Empty* empty, BoxAreaSlotViewState_Locked* locked,
                            BoxAreaSlotViewState_Full* full);

    // Computes and applies the state (on show and on every refresh).
    void Init();
    Common::BoxSlotState CalculateState() const;
    void SetState(Common::BoxSlotState state);
    Common::BoxSlotState State() const { return _state; }

    BoxAreaSlotViewState_Empty* EmptyStateView() const { return _emptyStateView.Get(); }
    BoxAreaSlotViewState_Locked* LockedStateView() const { return _lockedStateView.Get(); }
    BoxAreaSlotViewState_Full* FullStateView() const { return _fullStateView.Get(); }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override { Init(); }
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void HideStateViews();

    Platform::Weak<BoxAreaSlotViewState_Empty> _emptyStateView;
    Platform::Weak<BoxAreaSlotViewState_Locked> _lockedStateView;
    Platform::Weak<BoxAreaSlotViewState_Full> _fullStateView;
    Common::BoxSlotState _state = Common::BoxSlotState::Empty;
};

}  // namespace Tessaly::Swishvale::Lobby
