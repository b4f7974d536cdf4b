/*
 * Shows a separate image of the ball at its spawn position and switches its animator between rest
 * and shaking. Init prepares the image and leaves it hidden, ShowGlow shows it with the animator
 * rebound, and OnPlay shows it with the shake running until OnStop hides it again. The scene
 * references and the ball must be set first, as steps lacking theirs are skipped silently.
 */
#include "game/presentation/ball/animations/BallShakeAnimationController.h"

#include "game/application/GameConfig.h"
#include "game/presentation/ball/BallController.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {

void BallShakeAnimationController::SetSceneReferences(Platform::SceneObject* goContent,
                                                      Platform::SpriteRenderer* srBall,
                                                      Platform::AnimationPlayer* animator) {
    _goContent = goContent;
    _srBall = srBall;
    _animator = animator;
}

void BallShakeAnimationController::RefreshBallImage(Common::HoopSide hoopSide) {
    if (_srBall == nullptr || _ballController == nullptr || _ballController->Data() == nullptr) return;
    // The gravity entry read is the other user's: the player's ball turns to stone when the
    // opponent's entry is active, not the player's own.
    const Common::UserType other = Common::OtherUser(_ballController->Data()->UserType);
    if (GameConfig::ValueOf(GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY, other, false))
        _srBall->SetSprite(BallController::STONE_BALL_SPRITE);
    else
        _srBall->SetSprite(_ballController->BallSprite());
    // Set on every refresh, so a ball that moves from the left hoop to the right loses its earlier
    // flip.
    _srBall->SetFlipX(hoopSide == Common::HoopSide::Left);
}

void BallShakeAnimationController::RefreshBallImage() {
    if (_ballController != nullptr && _ballController->Data() != nullptr)
        RefreshBallImage(_ballController->Data()->HoopSide);
}

// Runs on each show as well as in Init, so a BallSpawnPosition changed in between is picked up.
void BallShakeAnimationController::PlaceContent() {
    if (_goContent != nullptr && _ballController != nullptr)
        _goContent->GetTransform().SetPosition(_ballController->BallSpawnPosition);
}

void BallShakeAnimationController::Rebind() {
    if (_animator != nullptr) _animator->Rebind();
}

void BallShakeAnimationController::Init() {
    RefreshBallImage();
    PlaceContent();
    if (_goContent != nullptr) _goContent->SetActive(false);
    Rebind();
}

void BallShakeAnimationController::ShowGlow() {
    PlaceContent();
    if (_goContent != nullptr) _goContent->SetActive(true);
    Rebind();
}

// Play does not consult this itself; callers ask AllowPlay beforehand.
bool BallShakeAnimationController::OnAllowPlay() const {
    return _ballController != nullptr && _ballController->IsPlayerBall() &&
           _ballController->State == BallState::Shooting;
}

void BallShakeAnimationController::OnPlay() {
    RefreshBallImage();
    PlaceContent();
    if (_goContent != nullptr) _goContent->SetActive(true);
    if (_animator == nullptr) return;
    _animator->SetBool(AllowShake, true);
    _animator->Play(SHAKE_STATE);
}

void BallShakeAnimationController::OnStop() {
    if (_goContent != nullptr) _goContent->SetActive(false);
    Rebind();
}

}  // namespace Tessaly::Swishvale::Game
