#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/ball/animations/BallAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Game {

struct ComboCountUpdatedEventArgs;

// The effect round the player's waiting ball while the player's combo is at least
// EXTRA_SCORE_THRESHOLD_FOR_COMBO. Below it a shown effect plays its disappear clip, whose
// end hides it; it stays upright while the ball turns in the slingshot.
class BallComboAnimationController : public BallAnimationController {
public:
    static constexpr const char* DISAPPEAR_STATE = "ComboBallDisappearAnimation";

    void SetSceneReferences(UI::Views::AnimViewController* animViewController);
    UI::Views::AnimViewController* AnimView() const { return _animViewController; }

    void RefreshComboAnimation(int count);
    bool AllowUpdateComboAnimationRotation() const;
    void UpdateComboAnimationRotation();

    // The score module's combo event and the effect's end; the player's ball adds them when
    // it is shown and removes them when it is hidden.
    void AddEvents();
    void RemoveEvents();

    void OnComboCountUpdated(Core::KEventSender sender, const ComboCountUpdatedEventArgs& e);
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    bool ViewShown() const;

    UI::Views::AnimViewController* _animViewController = nullptr;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
