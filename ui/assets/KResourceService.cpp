/*
 * Turns a resource name into a template location in two steps, first through the prepared list and
 * then through the platform's templates; a miss in either is logged and answered with the empty
 * text.
 */
#include "ui/assets/KResourceService.h"

#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"

namespace Tessaly::Services::Resource {

std::string KResourceService::GetResource(const std::string& resourceName) {
    const KResourceData* data = _resourceDataCollection.Get(resourceName);
    if (data == nullptr) {
        Platform::Log::Error("[KResourceService] ResourceData is NULL: (ResourceName: " + resourceName + ")");
        return {};
    }
    std::string location = data->Location();
    // The list can also hold other types, such as ".png", so being listed does not prove that a
    // template exists.
    if (!Platform::ObjectTemplates::Has(location)) {
        Platform::Log::Error("[KResourceService] Resource not found: (Location: " + location + ")");
        return {};
    }
    return location;
}

}  // namespace Tessaly::Services::Resource
