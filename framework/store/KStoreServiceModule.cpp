/*
 * Brackets a store module's life through its hooks in mirrored order: event handlers go in after
 * set-up and come out before teardown.
 */
#include "framework/store/KStoreServiceModule.h"

#include "framework/core/KExtensions.h"

namespace Tessaly::Services::Store {

void KStoreServiceModule::Init() {
    OnInit();
    OnAddEvents();
}

void KStoreServiceModule::DeInit() {
    OnRemoveEvents();
    OnDeInit();
}

std::string KStoreServiceModule::ClassName() const {
    return Extensions::KExtensions::ShortClassName(this);
}

}  // namespace Tessaly::Services::Store
