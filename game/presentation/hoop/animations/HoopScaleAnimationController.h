#pragma once

#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

// The rim cards' bigger or smaller rim: the drawn rim scales first, then its colliders, each
// over STEP_DURATION, so what scores changes only after what is seen. Play scales to the
// multiplier, Stop back to 1. A new scale replaces one still under way, from where it stands.
// On every step the net is laid again, so the cloth follows the ring's new size.
class HoopScaleAnimationController : public HoopAnimationController {
public:
    static constexpr float STEP_DURATION = 0.2f;

    // The rim card's RimScale; read by the next Play.
    void SetScaleMultiplier(float scaleMultiplier) { _scaleMultiplier = scaleMultiplier; }
    float ScaleMultiplier() const { return _scaleMultiplier; }

    // Turns the net container and the cloth's object off and on again (the cloth starts anew).
    void RefreshNet();

    // --- set by the court template ---
    void SetSceneReferences(Platform::SceneObject* netContainer);

protected:
    void OnPlay() override { PlayScale(_scaleMultiplier); }
    void OnStop() override { PlayScale(1.0f); }
    void OnDestroy() override;

private:
    void PlayScale(float scale);

    Platform::Weak<Platform::SceneObject> _netContainer;
    float _scaleMultiplier = 1.0f;
    Platform::SequencePtr _sequence;
};

}  // namespace Tessaly::Swishvale::Game
