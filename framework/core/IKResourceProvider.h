#pragma once

#include <string>

namespace Tessaly::Mvc {

// What the model-view-controller factory needs of the resource service: the object
// template registered for a resource name. The resource service answers it from its
// resource list (and logs what it cannot find); an empty name means there is none.
class IKResourceProvider {
public:
    virtual ~IKResourceProvider() = default;
    virtual std::string GetResource(const std::string& resourceName) = 0;
};

}  // namespace Tessaly::Mvc
