/*
 * Drives a ring's visible arc from full to empty with a tween and matches the clip's speed to the
 * same duration. Each Play starts afresh, whatever the last one was doing.
 */
#include "game/presentation/animations/BallIndicatorAnimView.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tessaly::Swishvale::Game {

void BallIndicatorAnimView::SetSceneReferences(Platform::SpriteRenderer* circleBgSpriteRenderer) {
    _circleBgSpriteRenderer = circleBgSpriteRenderer;
}

// Reads the arc back from the material, so it gives the value now drawn, or 0 when the ring is
// gone.
float BallIndicatorAnimView::Arc() const {
    Platform::SpriteRenderer* ring = _circleBgSpriteRenderer.Get();
    return ring ? ring->MaterialFloat(ARC_PROPERTY) : 0.0f;
}

void BallIndicatorAnimView::Play(float duration) {
    // Stopped first, or the old tween would go on writing the same property against the new one.
    if (_arcTween) _arcTween->Kill();
    _arcTween.reset();
    // This also guards the division below: a duration of 4 gives speed 0.25, while 0 or less gives
    // 1.
    const bool timed = duration > 0.0f;
    // Speed 1 / d: the clip, authored one second long, lasts as long as the wait.
    if (Platform::AnimationPlayer* animator = Animator()) animator->SetSpeed(timed ? 1.0f / duration : 1.0f);
    Object().SetActive(true);
    Platform::SpriteRenderer* ring = _circleBgSpriteRenderer.Get();
    if (ring == nullptr) return;
    if (!timed) {
        ring->SetMaterialFloat(ARC_PROPERTY, 0.0f);
        return;
    }
    ring->SetMaterialFloat(ARC_PROPERTY, FULL_ARC);
    Platform::Weak<Platform::SpriteRenderer> weakRing(ring);
    _arcTween =
        Platform::Tweens::FromTo(Platform::WeakAny(ring), FULL_ARC, 0.0f, duration, [weakRing](float arc) {
            if (Platform::SpriteRenderer* live = weakRing.Get()) live->SetMaterialFloat(ARC_PROPERTY, arc);
        });
}

}  // namespace Tessaly::Swishvale::Game
