/*
 * Fits the spawn clip to a given duration through the animator's speed.
 */
#include "game/presentation/ball/animations/PistonsSpawnAnimationController.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {

void PistonsSpawnAnimationController::Play(float duration) {
    // For example, 4 seconds gives speed 0.25; zero would otherwise divide by zero.
    if (Platform::AnimationPlayer* animator = Animator())
        animator->SetSpeed(duration > 0.0f ? 1.0f / duration : 1.0f);
    Object().SetActive(true);
}

}  // namespace Tessaly::Swishvale::Game
