/*
 * Owns the three store modules and drives them together, passing over a slot that was never
 * filled. Modules are created first, then InitModules runs; DeInitModules is a separate call,
 * since the destructor only frees the modules and runs no DeInit. A platform delivery turns into a
 * purchase success here unless a derived service overrides it.
 */
#include "framework/store/KStoreService.h"

#include "framework/store/KStoreServiceModuleNative.h"
#include "framework/store/KStoreServiceModulePurchase.h"
#include "framework/store/KStoreServiceModuleRestore.h"

namespace Tessaly::Services::Store {

KStoreService::KStoreService() = default;

// The modules go before the service's own parts; each holds a reference back to it.
KStoreService::~KStoreService() {
    _restoreModule.reset();
    _purchaseModule.reset();
    _nativeModule.reset();
}

void KStoreService::CreateModule(std::unique_ptr<KStoreServiceModuleNative> module) {
    _nativeModule = std::move(module);
}
void KStoreService::CreateModule(std::unique_ptr<KStoreServiceModulePurchase> module) {
    _purchaseModule = std::move(module);
}
void KStoreService::CreateModule(std::unique_ptr<KStoreServiceModuleRestore> module) {
    _restoreModule = std::move(module);
}

void KStoreService::InitModules() {
    if (_nativeModule) _nativeModule->Init();
    if (_purchaseModule) _purchaseModule->Init();
    if (_restoreModule) _restoreModule->Init();
}

void KStoreService::DeInitModules() {
    if (_nativeModule) _nativeModule->DeInit();
    if (_purchaseModule) _purchaseModule->DeInit();
    if (_restoreModule) _restoreModule->DeInit();
}

// The receipt is left unnamed because this default does not look at it; returning true makes the
// platform store module answer Complete.
bool KStoreService::OnPurchaseDelivered(const std::string& productId, const std::string& transactionId,
                                        const std::string&) {
    PurchaseSuccess(productId, transactionId);
    return true;
}

}  // namespace Tessaly::Services::Store
