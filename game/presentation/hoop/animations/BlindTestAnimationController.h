#pragma once

#include "game/presentation/hoop/animations/HoopAnimationController.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Game {

// The ink splash over the opponent's hoop while the player's BlindTest card runs (or the enemy's over the
// player's): its animator splashes in and, when the card ends, fades away.
class BlindTestAnimationController : public HoopAnimationController {
public:
    static constexpr const char* SPLASH_ANIMATION = "SplashAnimation";
    static constexpr const char* DISAPPEAR_ANIMATION = "DisappearAnimation";

    // --- set by the court template ---
    void SetSceneReferences(Platform::AnimationPlayer* animator);
    Platform::AnimationPlayer* Animator() const { return _animator.Get(); }

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    Platform::Weak<Platform::AnimationPlayer> _animator;
};

}  // namespace Tessaly::Swishvale::Game
