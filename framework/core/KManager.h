#pragma once

#include "framework/core/IKManager.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Core::Managers {

// Base of the plain managers. Each step runs exactly its one hook; derived managers
// implement every hook and cannot change what a step does. No flag records which steps
// ran: a second Build runs OnBuild again (a manager that makes its lists there starts over
// with empty ones). A manager forwards its steps to its modules itself, in its own order.
//
// Trackable, so delayed calls and event subscriptions can name a manager as their owner.
class KManager : public IKManager, public Platform::Trackable {
public:
    // right after creation: create lists and state, take timers; no subscriptions
    void Build() final { OnBuild(); }
    // at launch: subscribe to app and scene events, start timers, send first requests
    void Begin() final { OnBegin(); }
    // at the end of the frame the app comes back to the foreground
    void ReBegin() final { OnReBegin(); }
    // after Begin: subscribe to other managers' events
    void Register() final { OnRegister(); }
    // remove the subscriptions made in Register
    void UnRegister() final { OnUnRegister(); }
    // after UnRegister: stop timers, remove the subscriptions made in Begin, release
    void End() final { OnEnd(); }

protected:
    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnRegister() = 0;
    virtual void OnUnRegister() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace Tessaly::Core::Managers
