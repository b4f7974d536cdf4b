/*
 * Replaces the game's store service in tests with one whose initialisation, purchase and delivery
 * hooks each leave a line of text. A test lets the store run and then compares the whole list with
 * the one it expects. The four lifecycle hooks do nothing and leave no line. Delivery is the one
 * hook that also answers its caller, and a flag on the object decides how.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/store/KStoreService.h"
#include "framework/store/KStoreServiceModuleNative.h"
#include "framework/store/KStoreServiceModulePurchase.h"
#include "framework/store/KStoreServiceModuleRestore.h"

namespace Tessaly::Services::Store::Testing {

// A store service that writes every hook it hears into `journal`, in the order heard
// ("PurchaseSuccess gem_pack_2 iap-1", "NativeInitializeWaiting", ...). `finishDeliveries`
// false keeps delivered purchases unfinished, as a service checking receipts first does.
class RecordingStoreService : public KStoreService {
public:
    std::vector<std::string> journal;
    bool finishDeliveries = true;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
    void OnNativeInitializeSuccess() override { journal.push_back("NativeInitializeSuccess"); }
    void OnNativeInitializeFail() override { journal.push_back("NativeInitializeFail"); }
    void OnNativeInitializeWaiting() override { journal.push_back("NativeInitializeWaiting"); }
    void OnPurchaseSuccess(const std::string& productId, const std::string& transactionId) override {
        journal.push_back("PurchaseSuccess " + productId + " " + transactionId);
    }
    void OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) override {
        journal.push_back("PurchaseFail " + productId + " " + std::string(Platform::EnumName(reason)));
    }
    bool OnPurchaseDelivered(const std::string& productId, const std::string& transactionId,
                             const std::string& receipt) override {
        journal.push_back("PurchaseDelivered " + productId);
        // The line is already in the journal here, so a delivery that is held open still shows.
        // Returning false skips the base class's handling; otherwise the base's own answer is
        // passed on.
        if (!finishDeliveries) return false;
        return KStoreService::OnPurchaseDelivered(productId, transactionId, receipt);
    }
};

}  // namespace Tessaly::Services::Store::Testing
