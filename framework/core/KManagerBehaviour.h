#pragma once

#include "framework/core/IKManager.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Core::Managers {

// Base of the managers that live on a scene object (input, adverts, app state). The same
// steps and hooks as KManager.
class KManagerBehaviour : public Platform::Behaviour, public IKManager {
public:
    void Build() final { OnBuild(); }
    void Begin() final { OnBegin(); }
    void ReBegin() final { OnReBegin(); }
    void Register() final { OnRegister(); }
    void UnRegister() final { OnUnRegister(); }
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
