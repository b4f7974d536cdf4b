#pragma once

#include "game/presentation/gameplay/ShootAreaAnimationController.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Game {

// The locked three-point spot on the player's half while the opponent's Locked3Pts card
// runs: the marking of the player's hoop side arrives, and disappears when the card ends.
class Locked3PtsAnimationController : public ShootAreaAnimationController {
public:
    static constexpr const char* ARRIVE_ANIMATION = "Locked3PtsArriveAnimation";
    static constexpr const char* DISAPPEAR_ANIMATION = "Locked3PtsDisappearAnimation";

    // --- set by the court template ---
    void SetSceneReferences(Platform::AnimationPlayer* leftSideAnimator,
                            Platform::AnimationPlayer* rightSideAnimator);
    Platform::AnimationPlayer* LeftSideAnimator() const { return _leftSideAnimator.Get(); }
    Platform::AnimationPlayer* RightSideAnimator() const { return _rightSideAnimator.Get(); }

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    // The right animator for a player on the right, the left one otherwise.
    Platform::AnimationPlayer* PlayerSideAnimator() const;

    Platform::Weak<Platform::AnimationPlayer> _leftSideAnimator;
    Platform::Weak<Platform::AnimationPlayer> _rightSideAnimator;
};

}  // namespace Tessaly::Swishvale::Game
