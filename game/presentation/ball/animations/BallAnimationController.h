#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Game {

class BallController;

// The base of the animations a ball object carries (its spawn countdown, pistons spark,
// combo effect, fade-out, gravity crash and shake hint). The ball hands itself to each when
// it is shown; the ball, the play field and the ground play and stop them.
class BallAnimationController : public Platform::Behaviour {
public:
    void InjectController(BallController* ball) { _ballController = ball; }
    BallController* Ball() const { return _ballController; }

    // IsPlaying true, then OnPlay.
    void Play();
    bool AllowPlay() const { return OnAllowPlay(); }
    // IsPlaying false, then OnStop.
    void Stop();

    // Follows Play and Stop; the ball and the ground also set it themselves.
    bool IsPlaying = false;

protected:
    virtual void OnPlay() = 0;
    virtual bool OnAllowPlay() const { return true; }
    virtual void OnStop() {}

    BallController* _ballController = nullptr;
};

}  // namespace Tessaly::Swishvale::Game
