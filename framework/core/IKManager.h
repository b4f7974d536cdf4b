#pragma once

namespace Tessaly::Core::Managers {

// What an owner sees of any manager, plain or placed in a scene: the life-cycle steps in
// the order the manager container calls them.
class IKManager {
public:
    virtual ~IKManager() = default;
    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual void End() = 0;
};

}  // namespace Tessaly::Core::Managers
