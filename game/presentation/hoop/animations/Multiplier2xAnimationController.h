#pragma once

#include "game/presentation/hoop/animations/HoopAnimationController.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Game {

// The double-score badge on the card user's own hoop while the Multiplier2x card runs: its animator brings
// the badge in and, when the card ends, takes it away.
class Multiplier2xAnimationController : public HoopAnimationController {
public:
    static constexpr const char* ARRIVE_ANIMATION = "Multiplier2xArriveAnimation";
    static constexpr const char* DISAPPEAR_ANIMATION = "Multiplier2xDisappearAnimation";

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
