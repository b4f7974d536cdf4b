#pragma once

#include <string>

#include "framework/core/KServiceBehaviour.h"
#include "framework/core/IKResourceProvider.h"
#include "ui/assets/KResourceDataCollection.h"

namespace Tessaly::Services::Resource {

// The framework's resource service: resources served by name from a prepared list. The
// engine's resources here are the object templates registered with Platform::ObjectTemplates
// under a record's location. The life-cycle hooks are the derived service's.
class KResourceService : public Core::Services::KServiceBehaviour, public Mvc::IKResourceProvider {
public:
    // The object template registered under the record's location, for the model-view-
    // controller factory to instantiate; the empty text with an error line when the list has
    // no such record or no template is registered there.
    std::string GetResource(const std::string& resourceName) override;

    // Filled by the scene builder.
    KResourceDataCollection& ResourceDataCollection() { return _resourceDataCollection; }
    const KResourceDataCollection& ResourceDataCollection() const { return _resourceDataCollection; }

protected:
    KResourceDataCollection _resourceDataCollection;
};

}  // namespace Tessaly::Services::Resource
