#include "framework/core/MvcFactory.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Mvc {

MvcFactory& MvcFactory::Instance() {
    if (!_instance) {
        // The service container does not hold the resource service yet; until it does,
        // the factory makes models and controllers, and CreateView gives nothing.
        Platform::Log::Info(
            "[MvcFactory] - Instance: ServiceContainer.Resource is missing; views are not instantiated");
        _instance = std::make_unique<MvcFactory>(nullptr);
    }
    return *_instance;
}

}  // namespace Tessaly::Swishvale::Mvc
