#include "ui/mvc/MvcFactory.h"

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "ui/assets/ResourceService.h"

namespace Tessaly::Swishvale::Mvc {

namespace {

// Reaches the resource service through the service container on every call: the container
// and its services are made anew at each launch, so the factory never keeps a pointer to one.
class ContainerResourceProvider : public Tessaly::Mvc::IKResourceProvider {
public:
    std::string GetResource(const std::string& resourceName) override {
        Infrastructure::Services::ResourceService* resource =
            App::Need<App::ServiceSlot::Resource>("MvcFactory", "GetResource");
        if (!resource) {
            return {};
        }
        return resource->GetResource(resourceName);
    }
};

}  // namespace

MvcFactory& MvcFactory::Instance() {
    static ContainerResourceProvider provider;
    if (!_instance) _instance = std::make_unique<MvcFactory>(&provider);
    return *_instance;
}

}  // namespace Tessaly::Swishvale::Mvc
