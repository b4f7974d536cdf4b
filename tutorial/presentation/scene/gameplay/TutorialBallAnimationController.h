#pragma once

#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Tutorial {

class TutorialBall;

// An animation of one tutorial ball, bound to it when the ball is shown.
class TutorialBallAnimationController : public Platform::Behaviour {
public:
    void InjectController(TutorialBall* tutorialBall) { _tutorialBall = tutorialBall; }
    void Play() { OnPlay(); }
    bool AllowPlay() const { return OnAllowPlay(); }
    void Stop() { OnStop(); }

protected:
    virtual void OnPlay() = 0;
    virtual bool OnAllowPlay() const { return true; }
    virtual void OnStop() {}

    TutorialBall* _tutorialBall = nullptr;
};

}  // namespace Tessaly::Swishvale::Tutorial
