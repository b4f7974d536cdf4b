#pragma once

#include "framework/core/IKService.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Core::Services {

// Base of the services that live on a scene object (audio, resources, timers). The same
// steps and hooks as KService; the scene's own hooks (OnCreate, OnUpdate ...) stay free for
// the derived service.
class KServiceBehaviour : public Platform::Behaviour, public IKService {
public:
    void Build() final { OnBuild(); }
    void Begin() final { OnBegin(); }
    void ReBegin() final { OnReBegin(); }
    void End() final { OnEnd(); }

protected:
    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace Tessaly::Core::Services
