#include "ui/mvc/MvcFactory.h"

#include "app/ServiceContainer.h"
#include "ui/assets/ResourceService.h"

#include "platform/core/Log.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Mvc {

namespace {

// Reaches the resource service through the service container on every call: the container
// and its services are made anew at each launch, so the factory never keeps a pointer to one.
class ContainerResourceProvider : public Tessaly::Mvc::IKResourceProvider {
public:
    std::string GetResource(const std::string& resourceName) override {
        App::ServiceContainer* container = App::ServiceContainer::Instance();
        Infrastructure::Services::ResourceService* resource =
            container ? container->Get<App::ServiceSlot::Resource>() : nullptr;
        if (!resource) {
            Core::Missing("MvcFactory", "GetResource", "ResourceService");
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
