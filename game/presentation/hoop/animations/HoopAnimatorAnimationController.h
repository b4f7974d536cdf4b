#pragma once

#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
}

namespace Tessaly::Swishvale::Game {

// A card effect drawn by one animator on the hoop: playing it starts the animator's arrive
// state, stopping it the state that takes the effect away.
class HoopAnimatorAnimationController : public HoopAnimationController {
public:
    // --- set by the court template ---
    void SetSceneReferences(Platform::AnimationPlayer* animator);
    Platform::AnimationPlayer* Animator() const { return _animator.Get(); }

protected:
    HoopAnimatorAnimationController(const char* playState, const char* stopState)
        : _playState(playState), _stopState(stopState) {}

    void OnPlay() override;
    void OnStop() override;

private:
    const char* _playState;
    const char* _stopState;
    Platform::Weak<Platform::AnimationPlayer> _animator;
};

}  // namespace Tessaly::Swishvale::Game
