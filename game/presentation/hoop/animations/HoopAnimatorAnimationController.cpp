/*
 * Plays one of two animator states, both fixed by the derived effect's constructor: one on play,
 * the other on stop. The animator is held weakly, so once it is gone both steps do nothing.
 */
#include "game/presentation/hoop/animations/HoopAnimatorAnimationController.h"

#include "platform/animation/AnimationPlayer.h"

namespace Tessaly::Swishvale::Game {

void HoopAnimatorAnimationController::SetSceneReferences(Platform::AnimationPlayer* animator) {
    _animator = animator;
}

void HoopAnimatorAnimationController::OnPlay() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(_playState);
}

void HoopAnimatorAnimationController::OnStop() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(_stopState);
}

}  // namespace Tessaly::Swishvale::Game
