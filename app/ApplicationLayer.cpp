/*
 * Passes the layer's start, end and re-begin on to the app manager container, which is looked up
 * afresh for each step so that no pointer is kept between them.
 */
#include "app/ApplicationLayer.h"

#include "app/IAppManagerContainer.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::App {
namespace {

// Reports the named step and returns null when there is no container, so callers test the result
// and skip the step.
IAppManagerContainer* Managers(const char* step) {
    IAppManagerContainer* managers = IAppManagerContainer::Instance();
    if (managers == nullptr) Core::Missing("ApplicationLayer", step, "AppManagerContainer");
    return managers;
}

}  // namespace

void ApplicationLayer::OnInit() {
    if (IAppManagerContainer* managers = Managers("OnInit")) managers->Init();
}

void ApplicationLayer::OnDeInit() {
    if (IAppManagerContainer* managers = Managers("OnDeInit")) managers->DeInit();
}

void ApplicationLayer::ReBegin() {
    if (IAppManagerContainer* managers = Managers("ReBegin")) managers->ReBegin();
}

}  // namespace Tessaly::Swishvale::App
