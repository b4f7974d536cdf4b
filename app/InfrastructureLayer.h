#pragma once

#include "framework/core/KLayer.h"

namespace Tessaly::Swishvale::App {

// The services' layer: initialising it creates and builds the service container's
// services; de-initialising it ends them.
class InfrastructureLayer : public Core::Layers::KLayer {
public:
    // Hooks with no effect, kept for the backend login and the store catalogue.
    void InitPlayFabLogin() {}
    void InitStoreCatalog() {}

protected:
    void OnInit() override;
    void OnDeInit() override;
};

}  // namespace Tessaly::Swishvale::App
