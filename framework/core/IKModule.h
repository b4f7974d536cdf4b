#pragma once

namespace Tessaly::Core::Modules {

// What a manager sees of one of its modules: the same steps as a manager's.
class IKModule {
public:
    virtual ~IKModule() = default;
    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual void End() = 0;
};

}  // namespace Tessaly::Core::Modules
