#include "game/presentation/animations/Court7AnimationController.h"

#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {

void Court7AnimationController::SetSceneReferences(Platform::AnimationPlayer* animator) {
    if (Platform::AnimationPlayer* old = _animator.Get()) old->RemoveHooks(this);
    _animator = animator;
    if (animator == nullptr) return;
    Platform::Weak<Court7AnimationController> self(this);
    animator->AddHook(this, CAMERA_SHAKE_EVENT, [self] {
        if (Court7AnimationController* live = self.Get()) live->CameraShake();
    });
}

bool Court7AnimationController::IsShaking() const {
    return _shake && _shake->IsActive() && !_shake->IsComplete();
}

void Court7AnimationController::CameraShake() {
    // The match is over: the end screens follow, and the camera stays still for them.
    if (GameplayLookups::StateIs(GameState::Ended)) return;
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) return Core::Missing("Court7AnimationController", "CameraShake", "Camera");
    // A second shake read from a shaken camera would leave it off its place for good.
    FinishShake();
    _shake = Platform::Tweens::ShakePosition(&camera->Object(), shakeTime, shakePower, SHAKE_VIBRATO,
                                             SHAKE_RANDOMNESS, true);
}

void Court7AnimationController::FinishShake() {
    if (_shake && _shake->IsActive()) _shake->Kill(true);
    _shake.reset();
}

void Court7AnimationController::OnDestroy() {
    // The camera outlives the court: it goes back to its place.
    FinishShake();
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->RemoveHooks(this);
}

}  // namespace Tessaly::Swishvale::Game
