#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Game {

class ShootAreaController;

// The base of the shoot area's markings (the locked three-point marking): the shoot area
// hands itself over when it is shown, then plays and stops the marking.
class ShootAreaAnimationController : public Platform::Behaviour {
public:
    void InjectController(ShootAreaController* controller);
    void Play() { OnPlay(); }
    bool AllowPlay() { return OnAllowPlay(); }
    void Stop() { OnStop(); }

protected:
    virtual void OnPlay() = 0;
    virtual bool OnAllowPlay() { return true; }
    virtual void OnStop() {}

    ShootAreaController* GetShootAreaController() const;

private:
    Platform::Weak<ShootAreaController> _shootAreaController;
};

}  // namespace Tessaly::Swishvale::Game
