#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/store/KStoreServiceEventArgs.h"
#include "framework/store/KStoreServiceModule.h"

namespace Tessaly::Services::Store {

// The framework's purchase module: the one entry of a purchase, and the module's events.
// The game's module decides how the product is paid for (OnPurchase).
class KStoreServiceModulePurchase : public KStoreServiceModule {
public:
    using KStoreServiceModule::KStoreServiceModule;

    Core::KEventHandler<KStoreServiceProductPurchaseSuccessEventArgs> OnProductPurchaseSuccessEvent;
    Core::KEventHandler<KStoreServiceProductPurchaseFailEventArgs> OnProductPurchaseFailEvent;
    Core::KEventHandler<KStoreServiceProductPurchaseRequestEventArgs> OnProductPurchaseRequestEvent;
    Core::KEventHandler<KStoreServiceProductPurchaseRequestTimeOutEventArgs>
        OnProductPurchaseRequestTimeOutEvent;

    // `productPurchaseType`: "RM", "GM" or "GO". The outcome reaches the store service's
    // PurchaseSuccess or PurchaseFail later (or at once).
    void Purchase(const std::string& productId, KStoreProductType productType,
                  const std::string& productPurchaseType) {
        OnPurchase(productId, productType, productPurchaseType);
    }

    // Each raises its event with `args` while someone listens.
    void DispatchEventOnProductPurchaseSuccess(const KStoreServiceProductPurchaseSuccessEventArgs& args);
    void DispatchEventOnProductPurchaseFail(const KStoreServiceProductPurchaseFailEventArgs& args);
    void DispatchEventOnProductPurchaseRequest(const KStoreServiceProductPurchaseRequestEventArgs& args);
    void DispatchEventOnProductPurchaseRequestTimeOut(
        const KStoreServiceProductPurchaseRequestTimeOutEventArgs& args);

protected:
    virtual void OnPurchase(const std::string& productId, KStoreProductType productType,
                            const std::string& productPurchaseType) = 0;
};

}  // namespace Tessaly::Services::Store
