#pragma once

#include <memory>

#include "app/ServiceContainer.h"
#include "app/ServiceSlot.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::App::Testing {

// The in-app store as far as the game reads it: initialised while the service container's
// Store slot holds a service. The store is not built, so this stand-in does nothing.
class InitializedStore : public NotBuiltService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// Switches the store's initialised flag for a test: on puts an InitializedStore into the
// live service container (making one on its own object when none lives), off empties the
// slot again. The game's one path reads it: ServiceContainer::IsStoreInitialized.
class StoreSwitch {
public:
    void SetInitialized(bool initialized) {
        ServiceContainer* services = ServiceContainer::Instance();
        if (services == nullptr) {
            if (!initialized) return;
            services = Platform::SceneObject::Create("ServiceContainer")->AddBehaviour<ServiceContainer>();
        }
        if (initialized)
            services->Set<ServiceSlot::Store>(std::make_unique<InitializedStore>());
        else
            services->Set<ServiceSlot::Store>(nullptr);
    }
};

}  // namespace Tessaly::Swishvale::App::Testing
