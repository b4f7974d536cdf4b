/*
 * Plays one named animator clip when the effect starts and another when it stops, and does nothing
 * once the weakly held animator is gone; no clip-end event is awaited.
 */
#include "game/presentation/hoop/animations/BlindTestAnimationController.h"

#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Game {

void BlindTestAnimationController::SetSceneReferences(Platform::AnimationPlayer* animator) {
    _animator = animator;
}

void BlindTestAnimationController::OnPlay() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(SPLASH_ANIMATION);
}

void BlindTestAnimationController::OnStop() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(DISAPPEAR_ANIMATION);
}

}  // namespace Tessaly::Swishvale::Game
