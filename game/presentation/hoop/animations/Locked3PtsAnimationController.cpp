/*
 * Plays the arrive and disappear states on one of two court-side animators, chosen by the player's
 * hoop side. The side is looked up again at each play and stop, so both reach the same animator
 * only while the shoot area's side stays unchanged.
 */
#include "game/presentation/hoop/animations/Locked3PtsAnimationController.h"

#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/ShootAreaController.h"
#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Game {

void Locked3PtsAnimationController::SetSceneReferences(Platform::AnimationPlayer* leftSideAnimator,
                                                       Platform::AnimationPlayer* rightSideAnimator) {
    _leftSideAnimator = leftSideAnimator;
    _rightSideAnimator = rightSideAnimator;
}

Platform::AnimationPlayer* Locked3PtsAnimationController::PlayerSideAnimator() const {
    // The shoot area read the player's side when it was shown.
    const ShootAreaController* area = GetShootAreaController();
    // A missing shoot area is reported, but the choice still goes on and falls to the left
    // animator.
    if (area == nullptr)
        Core::Missing("Locked3PtsAnimationController", "PlayerSideAnimator", "ShootAreaController");
    const bool right = area != nullptr && area->PlayerHoopSide() == Common::HoopSide::Right;
    return right ? _rightSideAnimator.Get() : _leftSideAnimator.Get();
}

void Locked3PtsAnimationController::OnPlay() {
    // An animator that was never set or is already gone leaves the marking as it is.
    if (Platform::AnimationPlayer* animator = PlayerSideAnimator()) animator->Play(ARRIVE_ANIMATION);
}

void Locked3PtsAnimationController::OnStop() {
    if (Platform::AnimationPlayer* animator = PlayerSideAnimator()) animator->Play(DISAPPEAR_ANIMATION);
}

}  // namespace Tessaly::Swishvale::Game
