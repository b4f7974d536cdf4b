#pragma once

#include <functional>

#include "game/presentation/ball/animations/BallAnimationController.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Swishvale::Game {

// The fade of an ending ball: it stays as it is for FADE_DELAY, fades every shown sprite of
// the ball (image, shadow, reflection) to nothing over FADE_DURATION, then runs its end
// action. It plays on the scaled frame time, so a slow motion slows it too.
class BallFadeOutAnimationController : public BallAnimationController {
public:
    static constexpr float FADE_DELAY = 1.0f;
    static constexpr float FADE_DURATION = 1.0f;

    // A new, paused sequence over the sprites of the ball's object active now; `endAction`
    // runs at its end. Made each time the ball is shown (a sequence from an earlier life is
    // killed). Needs the ball (InjectController) first.
    void Init(std::function<void()> endAction);
    // Kills the sequence for good.
    void Kill();

    const Platform::SequencePtr& FadeOutSequence() const { return _fadeOutSequence; }

protected:
    // From the beginning, the delay included.
    void OnPlay() override;
    // Back to the start, paused: the sprites get the colours they had when the fade began.
    void OnStop() override;
    void OnDestroy() override { Kill(); }

private:
    Platform::SequencePtr _fadeOutSequence;
};

}  // namespace Tessaly::Swishvale::Game
