#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Game {

// Court 7's scenery shakes the main camera when its own animation says so (the clip event
// "CameraShake"), unless the match is over.
class Court7AnimationController : public Platform::Behaviour {
public:
    static constexpr const char* CAMERA_SHAKE_EVENT = "CameraShake";
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    // Seconds and strength (world units) of one shake; content may change them.
    float shakeTime = 2.5f;
    float shakePower = 0.3f;

    // Shakes the main camera about where it stands. A shake still running is finished first,
    // so the camera always comes back to its place.
    void CameraShake();
    bool IsShaking() const;

    // --- scene references, set by the scenery's builder: the player whose clip calls CameraShake ---
    void SetSceneReferences(Platform::AnimationPlayer* animator);

protected:
    void OnDestroy() override;

private:
    void FinishShake();

    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::TweenPtr _shake;
};

}  // namespace Tessaly::Swishvale::Game
