/*
 * Shows a one-shot spark image at the ball's current position while the player's pistons entry is
 * active. OnPlay places, activates and starts it, and OnStop only deactivates it.
 */
#include "game/presentation/ball/animations/PistonsSparkAnimationController.h"

#include "game/application/GameConfig.h"
#include "game/presentation/ball/BallController.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {

void PistonsSparkAnimationController::SetSceneReferences(Platform::Transform* imagePistons,
                                                         Platform::AnimationPlayer* animator) {
    _imagePistons = imagePistons;
    _animator = animator;
}

bool PistonsSparkAnimationController::OnAllowPlay() const {
    return GameConfig::ValueOf(GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY, Common::UserType::Player, false);
}

void PistonsSparkAnimationController::OnPlay() {
    if (_imagePistons == nullptr || _ballController == nullptr) return;
    // The position is copied once, so the spark stays where it started while the ball moves on.
    // Without a ball transform it plays at its previous place.
    if (Platform::Transform* body = _ballController->BallTransform())
        _imagePistons->SetPosition(body->Position());
    // Activated before Play, so the state starts on an active object.
    _imagePistons->Owner().SetActive(true);
    if (_animator != nullptr) _animator->Play(SPARK_STATE);
}

void PistonsSparkAnimationController::OnStop() {
    if (_imagePistons != nullptr) _imagePistons->Owner().SetActive(false);
}

}  // namespace Tessaly::Swishvale::Game
