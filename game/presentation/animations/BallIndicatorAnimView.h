#pragma once

#include "platform/core/Lifetime.h"
#include "platform/tween/Tween.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Platform {
class SpriteRenderer;
}

namespace Tessaly::Swishvale::Game {

// The ring round a waiting ball: a full ring that empties as the ball's waiting time runs
// out, while the object's own clip plays stretched over the same time.
class BallIndicatorAnimView : public UI::Views::AnimViewController {
public:
    // The ring material's visible arc, degrees.
    static constexpr const char* ARC_PROPERTY = "_Arc2";
    static constexpr float FULL_ARC = 360.0f;

    // Shows the ring full and empties it over `duration` seconds. A duration that is not
    // above 0 shows the ring already empty (nothing to wait for), the clip at normal speed.
    void Play(float duration);

    float Arc() const;

    // --- scene references, set by the builder ---
    void SetSceneReferences(Platform::SpriteRenderer* circleBgSpriteRenderer);

private:
    Platform::Weak<Platform::SpriteRenderer> _circleBgSpriteRenderer;
    Platform::TweenPtr _arcTween;
};

}  // namespace Tessaly::Swishvale::Game
