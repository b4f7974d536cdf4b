#pragma once

#include <memory>
#include <string>

#include "framework/core/KService.h"
#include "framework/store/StoreProductPurchaseFailReason.h"

namespace Tessaly::Services::Store {

class KStoreServiceModuleNative;
class KStoreServiceModulePurchase;
class KStoreServiceModuleRestore;

// The framework's store service: it owns the platform store module, the purchase module and
// the restore module, initialises and de-initialises them in that order, and hands every
// outcome (platform store initialised, failed or still waiting; a purchase succeeded or
// failed) to its hooks, which the game's store service implements. It decides nothing.
class KStoreService : public Core::Services::KService {
public:
    KStoreService();
    ~KStoreService() override;

    // nullptr until the build hook created the module.
    KStoreServiceModuleNative* NativeModule() const { return _nativeModule.get(); }
    KStoreServiceModulePurchase* PurchaseModule() const { return _purchaseModule.get(); }
    KStoreServiceModuleRestore* RestoreModule() const { return _restoreModule.get(); }

    // Each keeps the module in its property (replacing one made before); called from the
    // build hook.
    void CreateModule(std::unique_ptr<KStoreServiceModuleNative> module);
    void CreateModule(std::unique_ptr<KStoreServiceModulePurchase> module);
    void CreateModule(std::unique_ptr<KStoreServiceModuleRestore> module);

    // Platform store, purchase, restore: Init (OnInit, then OnAddEvents) of each; a module
    // not created is passed over.
    void InitModules();
    // The same order: DeInit (OnRemoveEvents, then OnDeInit) of each.
    void DeInitModules();

    // The platform store module reports here.
    void NativeInitializeSuccess() { OnNativeInitializeSuccess(); }
    void NativeInitializeFail() { OnNativeInitializeFail(); }
    void NativeInitializeWaiting() { OnNativeInitializeWaiting(); }

    // `transactionId`: the platform's for a real-money purchase, empty for one paid in gems or
    // coins.
    void PurchaseSuccess(const std::string& productId, const std::string& transactionId) {
        OnPurchaseSuccess(productId, transactionId);
    }
    void PurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) {
        OnPurchaseFail(productId, reason);
    }

    // The platform delivered a real-money purchase. True: done, the platform transaction
    // finishes now. False: the service keeps it unfinished (the platform delivers it again at
    // its next initialisation) until it calls the native module's ConfirmPendingPurchase.
    bool PurchaseDelivered(const std::string& productId, const std::string& transactionId,
                           const std::string& receipt) {
        return OnPurchaseDelivered(productId, transactionId, receipt);
    }

protected:
    virtual void OnNativeInitializeSuccess() = 0;
    virtual void OnNativeInitializeFail() = 0;
    virtual void OnNativeInitializeWaiting() = 0;
    virtual void OnPurchaseSuccess(const std::string& productId, const std::string& transactionId) = 0;
    virtual void OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) = 0;
    // By default the delivery is the purchase's success at once: PurchaseSuccess, finished.
    // A service that checks the receipt with its server first answers false and confirms later.
    virtual bool OnPurchaseDelivered(const std::string& productId, const std::string& transactionId,
                                     const std::string& receipt);

private:
    std::unique_ptr<KStoreServiceModuleNative> _nativeModule;
    std::unique_ptr<KStoreServiceModulePurchase> _purchaseModule;
    std::unique_ptr<KStoreServiceModuleRestore> _restoreModule;
};

}  // namespace Tessaly::Services::Store
