#pragma once

#include <memory>

#include "common/BoxSlotState.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Data {
struct TimedBoxData;
}

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Matchmaking {

class GameEndScreenBoxSlotStateFullView;

struct GameEndScreenBoxSlotState_EmptyData : Core::Behaviours::KBehaviourData {};
struct GameEndScreenBoxSlotState_LockedData : Core::Behaviours::KBehaviourData {};
struct GameEndScreenBoxSlotState_FullData : Core::Behaviours::KBehaviourData {
    // The box manager's record of the slot's box.
    const Data::TimedBoxData* TimedBoxData = nullptr;
};

// A slot without a box: its button leads to the match-end store (once the store and the
// offers are ready).
class GameEndScreenBoxSlotState_Empty
    : public Core::Behaviours::KBehaviour<GameEndScreenBoxSlotState_EmptyData> {
public:
    static constexpr const char* OWNER = "GameEndScreenBoxSlotState_Empty";

    void SetSceneReferences(UI::Controls::KButton* btnEmptyBoxSlot) { _btnEmptyBoxSlot = btnEmptyBoxSlot; }
    UI::Controls::KButton* BtnEmptyBoxSlot() const { return _btnEmptyBoxSlot; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OnBtnEmptySlotClicked();

    UI::Controls::KButton* _btnEmptyBoxSlot = nullptr;
    bool _isListening = false;
};

// The last slot while the player's level is below the one that opens it: that level.
class GameEndScreenBoxSlotState_Locked
    : public Core::Behaviours::KBehaviour<GameEndScreenBoxSlotState_LockedData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    void SetSceneReferences(BorderedText* txtRequiredLevel) { _txtRequiredLevel = txtRequiredLevel; }
    BorderedText* TxtRequiredLevel() const { return _txtRequiredLevel; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    BorderedText* _txtRequiredLevel = nullptr;
};

// A slot with a box: one of four looks by the box's unlock state, chosen at every show and
// refresh.
class GameEndScreenBoxSlotState_Full
    : public Core::Behaviours::KBehaviour<GameEndScreenBoxSlotState_FullData> {
public:
    struct SceneReferences {
        GameEndScreenBoxSlotStateFullView* IdleStateView = nullptr;
        GameEndScreenBoxSlotStateFullView* InProgressStateView = nullptr;
        GameEndScreenBoxSlotStateFullView* UnlockedStateView = nullptr;
        GameEndScreenBoxSlotStateFullView* LockedStateView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Common::BoxSlotFullState State() const { return _state; }

    // InProgress and Completed show as such; any other state (Idle, or Paused while a request
    // about the box is on its way) waits behind a running unlock, or is Idle.
    static Common::BoxSlotFullState StateOf(const Data::TimedBoxData& box, bool isAnyBoxInProgress);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void Evaluate();
    void SetState(Common::BoxSlotFullState state);
    GameEndScreenBoxSlotStateFullView* ViewOf(Common::BoxSlotFullState state) const;

    SceneReferences _references;
    Common::BoxSlotFullState _state = Common::BoxSlotFullState::Idle;
};

}  // namespace Tessaly::Swishvale::Matchmaking
