#include "game/presentation/ball/animations/BallFadeOutAnimationController.h"

#include "game/presentation/ball/BallController.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {

void BallFadeOutAnimationController::Init(std::function<void()> endAction) {
    Kill();
    if (_ballController == nullptr) return;
    _fadeOutSequence = Platform::Tweens::NewSequence();
    for (Platform::SpriteRenderer* renderer :
         _ballController->Object().GetAllInChildren<Platform::SpriteRenderer>()) {
        _fadeOutSequence->Insert(
            0.0f, Platform::Tweens::Alpha(
                      renderer, [renderer] { return renderer->GetColor(); },
                      [renderer](Platform::Color color) { renderer->SetColor(color); }, 0.0f, FADE_DURATION));
    }
    _fadeOutSequence->InsertCallback(FADE_DURATION, std::move(endAction));
    _fadeOutSequence->SetDelay(FADE_DELAY);
    // Kept after its end: a ball shown again builds a new one, and Stop rewinds this one.
    _fadeOutSequence->SetAutoKill(false);
    // The sequence ends its ball, so it lives no longer than the ball does; it is not one of
    // the root's tweens that a destroyed ball kills.
    _fadeOutSequence->SetTarget(Platform::WeakAny(this));
    _fadeOutSequence->Rewind();
}

void BallFadeOutAnimationController::OnPlay() {
    if (_fadeOutSequence != nullptr) _fadeOutSequence->Restart(true);
}

void BallFadeOutAnimationController::OnStop() {
    if (_fadeOutSequence != nullptr && _fadeOutSequence->IsActive()) _fadeOutSequence->Rewind();
}

void BallFadeOutAnimationController::Kill() {
    IsPlaying = false;
    if (_fadeOutSequence != nullptr) _fadeOutSequence->Kill();
    _fadeOutSequence.reset();
}

}  // namespace Tessaly::Swishvale::Game
