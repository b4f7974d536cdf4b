#include "app/InfrastructureLayer.h"

#include "app/ServiceContainer.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {

void InfrastructureLayer::OnInit() {
    if (ServiceContainer* services = ServiceContainer::Instance()) {
        services->Init();
        return;
    }
    Platform::Log::Error("[InfrastructureLayer] - OnInit: ServiceContainer is missing, Init skipped");
}

void InfrastructureLayer::OnDeInit() {
    if (ServiceContainer* services = ServiceContainer::Instance()) {
        services->DeInit();
        return;
    }
    Platform::Log::Error("[InfrastructureLayer] - OnDeInit: ServiceContainer is missing, DeInit skipped");
}

}  // namespace Tessaly::Swishvale::App
