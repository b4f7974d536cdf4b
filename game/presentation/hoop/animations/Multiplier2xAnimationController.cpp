/*
 * Plays the badge's arrive state when the effect plays and its disappear state when it stops, on
 * the animator handed over at setup; without a live animator neither does anything.
 */
#include "game/presentation/hoop/animations/Multiplier2xAnimationController.h"

#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Game {

void Multiplier2xAnimationController::SetSceneReferences(Platform::AnimationPlayer* animator) {
    _animator = animator;
}

void Multiplier2xAnimationController::OnPlay() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(ARRIVE_ANIMATION);
}

void Multiplier2xAnimationController::OnStop() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(DISAPPEAR_ANIMATION);
}

}  // namespace Tessaly::Swishvale::Game
