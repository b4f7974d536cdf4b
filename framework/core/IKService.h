#pragma once

namespace Tessaly::Core::Services {

// What an owner sees of any service, plain or placed in a scene: the life-cycle steps in
// the order the service container calls them.
class IKService {
public:
    virtual ~IKService() = default;
    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void End() = 0;
};

}  // namespace Tessaly::Core::Services
