/*
 * Passes the layer's start and end on to the service container, which is looked up again on each
 * call; with no container a skip line is written instead.
 */
#include "app/InfrastructureLayer.h"

#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::App {

void InfrastructureLayer::OnInit() {
    if (ServiceContainer* services = ServiceContainer::Instance())
        services->Init();
    else
        Core::Missing("InfrastructureLayer", "OnInit", "ServiceContainer");
}

void InfrastructureLayer::OnDeInit() {
    if (ServiceContainer* services = ServiceContainer::Instance())
        services->DeInit();
    else
        Core::Missing("InfrastructureLayer", "OnDeInit", "ServiceContainer");
}

}  // namespace Tessaly::Swishvale::App
