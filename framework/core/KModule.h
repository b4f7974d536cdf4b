#pragma once

#include "framework/core/IKModule.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Core::Modules {

// Base of the plain modules a manager owns and drives from its own steps. Each step runs
// exactly its one hook; derived modules implement every hook.
class KModule : public IKModule, public Platform::Trackable {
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

}  // namespace Tessaly::Core::Modules
