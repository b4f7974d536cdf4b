/*
 * Animates a ring's arc from full to empty while a set of dots turns once, both driven by one
 * tween sequence. Play activates the object and builds the sequence, whose completion raises
 * AnimationCompletedEvent. The sequence is held in a member, so a new countdown or OnDestroy can
 * kill the one before.
 */
#include "game/presentation/ball/animations/SlowMoAnimationController.h"

#include <algorithm>

#include "framework/core/KEventArgs.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* ARC = BallIndicatorAnimView::ARC_PROPERTY;
constexpr float FULL_ARC = BallIndicatorAnimView::FULL_ARC;
constexpr float DOTS_TURN = 360.0f;

}  // namespace

void SlowMoAnimationController::SetSceneReferences(Platform::SpriteRenderer* circleBgSpriteRenderer,
                                                   Platform::Transform* dots) {
    _circleBgSpriteRenderer = circleBgSpriteRenderer;
    _dots = dots;
}

float SlowMoAnimationController::Arc() const {
    Platform::SpriteRenderer* ring = _circleBgSpriteRenderer.Get();
    return ring ? ring->MaterialFloat(ARC) : 0.0f;
}

void SlowMoAnimationController::Play(float duration) {
    Object().SetActive(true);
    PlayAnimation(duration);
}

void SlowMoAnimationController::PlayAnimation(float duration) {
    if (_slowMoAnimationSequence) _slowMoAnimationSequence->Kill();
    // A negative duration is treated as zero, so -1 behaves like 0.
    duration = std::max(duration, 0.0f);
    _slowMoAnimationSequence = Platform::Tweens::NewSequence();
    // Kept after its end, so a second countdown of the same ball finds it to kill.
    _slowMoAnimationSequence->SetAutoKill(false);
    _slowMoAnimationSequence->SetTarget(Platform::WeakAny(this));
    if (Platform::SpriteRenderer* ring = _circleBgSpriteRenderer.Get()) {
        // Set at once, so the empty ring of an earlier countdown does not show until the tween
        // first updates.
        ring->SetMaterialFloat(ARC, FULL_ARC);
        // The tween's callback can run after the renderer is gone, so it holds a weak reference
        // and checks it on each update.
        Platform::Weak<Platform::SpriteRenderer> weakRing(ring);
        _slowMoAnimationSequence->Insert(
            0.0f, Platform::Tweens::FromTo(Platform::WeakAny(ring), FULL_ARC, 0.0f, duration,
                                           [weakRing](float arc) {
                                               if (Platform::SpriteRenderer* live = weakRing.Get())
                                                   live->SetMaterialFloat(ARC, arc);
                                           }));
    }
    if (_dots != nullptr) {
        Platform::TweenPtr turn = Platform::Tweens::RotateLocal(&_dots->Owner(), DOTS_TURN, duration,
                                                                Platform::RotateMode::Beyond360);
        // Relative, so the turn starts from the present angle: dots at 90 degrees go to 450 and
        // end looking as they began. Linear easing keeps the pace even, as a countdown needs.
        turn->SetRelative(true).SetEase(Platform::Ease::Linear);
        // Inserted at 0 like the ring's tween, so the two run side by side and the sequence lasts
        // `duration`, not twice that.
        _slowMoAnimationSequence->Insert(0.0f, turn);
    }
    Platform::Weak<SlowMoAnimationController> self(this);
    // A weak reference again, because the sequence must not call into a destroyed controller.
    _slowMoAnimationSequence->OnComplete([self] {
        if (SlowMoAnimationController* live = self.Get()) live->OnSequenceComplete();
    });
}

void SlowMoAnimationController::OnSequenceComplete() {
    if (AnimationCompletedEvent.HasHandlers()) AnimationCompletedEvent.Raise(this, Core::KEventArgs::Empty());
}

void SlowMoAnimationController::OnDestroy() {
    if (_slowMoAnimationSequence) _slowMoAnimationSequence->Kill();
    AnimViewController::OnDestroy();
}

}  // namespace Tessaly::Swishvale::Game
