#pragma once

#include "framework/core/IKService.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Core::Services {

// Base of the plain services. Each step runs exactly its one hook; derived services
// implement every hook (an empty body does nothing at that step) and cannot change what a
// step does. Nothing records which steps ran: calling a step twice runs its hook twice,
// and the order of calls is the owner's duty alone. Whatever a hook throws reaches the caller.
//
// Trackable, so delayed calls and event subscriptions can name a service as their owner.
class KService : public IKService, public Platform::Trackable {
public:
    // create lists and state, take timers; no subscriptions
    void Build() final { OnBuild(); }
    // subscribe to app and scene events, start timers, send first requests
    void Begin() final { OnBegin(); }
    // bring state up to date after time away
    void ReBegin() final { OnReBegin(); }
    // stop timers, remove the subscriptions made in Begin, release
    void End() final { OnEnd(); }

protected:
    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace Tessaly::Core::Services
