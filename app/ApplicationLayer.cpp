#include "app/ApplicationLayer.h"

#include "app/IAppManagerContainer.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {
namespace {

IAppManagerContainer* Managers(const char* step, const char* skipped) {
    IAppManagerContainer* managers = IAppManagerContainer::Instance();
    if (managers == nullptr)
        Platform::Log::Info("[ApplicationLayer] - {0}: AppManagerContainer is missing, {1} skipped", step,
                            skipped);
    return managers;
}

}  // namespace

void ApplicationLayer::OnInit() {
    if (IAppManagerContainer* managers = Managers("OnInit", "Init")) managers->Init();
}

void ApplicationLayer::OnDeInit() {
    if (IAppManagerContainer* managers = Managers("OnDeInit", "DeInit")) managers->DeInit();
}

void ApplicationLayer::ReBegin() {
    if (IAppManagerContainer* managers = Managers("ReBegin", "ReBegin")) managers->ReBegin();
}

}  // namespace Tessaly::Swishvale::App
