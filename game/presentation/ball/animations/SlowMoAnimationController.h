#pragma once

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/tween/Sequence.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Platform {
class SpriteRenderer;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

// The spawn countdown while the opponent's slow-motion card runs: a full ring that empties
// over the ball's waiting time while its dots make one turn.
class SlowMoAnimationController : public UI::Views::AnimViewController {
public:
    // Raised when the ring is empty, only when somebody listens.
    Core::KEventHandler<> AnimationCompletedEvent;

    // Activates the object, then PlayAnimation.
    void Play(float duration);
    // The ring full, then emptied and the dots turned once over `duration` seconds. A
    // duration that is not above 0 shows the ring empty and completes at the next update.
    void PlayAnimation(float duration);

    float Arc() const;
    const Platform::SequencePtr& SlowMoAnimationSequence() const { return _slowMoAnimationSequence; }

    // --- scene references, set by the builder ---
    void SetSceneReferences(Platform::SpriteRenderer* circleBgSpriteRenderer, Platform::Transform* dots);

protected:
    void OnDestroy() override;

private:
    void OnSequenceComplete();

    Platform::Weak<Platform::SpriteRenderer> _circleBgSpriteRenderer;
    Platform::Transform* _dots = nullptr;
    Platform::SequencePtr _slowMoAnimationSequence;
};

}  // namespace Tessaly::Swishvale::Game
