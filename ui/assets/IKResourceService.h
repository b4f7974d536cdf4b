#pragma once

#include <string>

namespace Tessaly::Services::Resource {

// What the model-view-controller factory needs of the resource service: the object template
// for a resource name, which it then instantiates with Platform::ObjectTemplates. The empty
// text means there is none (the service has logged why).
class IKResourceService {
public:
    virtual ~IKResourceService() = default;
    virtual std::string GetResource(const std::string& resourceName) = 0;
};

}  // namespace Tessaly::Services::Resource
