#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/store/KStoreService.h"
#include "platform/core/ProcessReset.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {

// The game's store service, `Store` of the service container. It makes the three store
// modules, reports once that the launch's store step is over (on the first of success,
// failure or still waiting, so the launch never waits for the platform store), publishes
// whether purchases are possible (STORE_INITIALIZED) and hands every purchase outcome to the
// purchase manager.
//
// A real-money purchase the platform delivers is checked with the backend first (the
// receipt call), which grants it on the server; only that call's success fulfils it on the
// device, with the reply's balances, and finishes the platform transaction. Until then the
// transaction stays unfinished, so the platform delivers it again at its next start. One
// delivered before the managers are ready (at launch, a purchase left pending) waits for
// them. Main thread only.
class StoreService : public Tessaly::Services::Store::KStoreService {
public:
    // The platform store initialised; false after a failure or while it is pending.
    static inline bool STORE_INITIALIZED = false;
    // The step name of the store's initialisation time in the launch's duration table.
    static constexpr const char* INIT_DURATION_NAME = "StoreServiceInitializer";

    // After every successful platform initialisation.
    Core::KEventHandler<> OnStoreServiceInitializeSuccessEvent;

    // Hands the delivered purchases that waited for the managers to the receipt call; the
    // purchase manager calls it once the managers are ready.
    void ReleaseWaitingPurchases();
    // Delivered purchases waiting for the managers, and those whose receipt call is out.
    std::size_t WaitingPurchaseCount() const { return _waiting.size(); }
    std::size_t ValidatingPurchaseCount() const { return _validating.size(); }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override;

    void OnNativeInitializeSuccess() override;
    void OnNativeInitializeFail() override;
    void OnNativeInitializeWaiting() override;
    void OnPurchaseSuccess(const std::string& productId, const std::string& transactionId) override;
    void OnPurchaseFail(const std::string& productId,
                        Tessaly::Services::Store::StoreProductPurchaseFailReason reason) override;
    bool OnPurchaseDelivered(const std::string& productId, const std::string& transactionId,
                             const std::string& receipt) override;

private:
    struct DeliveredPurchase {
        std::string ProductId;
        std::string TransactionId;
        std::string Receipt;
    };

    // Clears or sets the flag, then continues the launch once.
    void ReportStoreStepOver();
    void ValidatePurchase(const DeliveredPurchase& purchase);
    void OnPurchaseValidated(const DeliveredPurchase& purchase, const std::map<std::string, int>& balances);
    void OnPurchaseValidationFailed(const DeliveredPurchase& purchase);
    bool IsKnown(const std::string& transactionId) const;

    Platform::DateTime _storeServiceInitTime;
    std::vector<DeliveredPurchase> _waiting;
    std::vector<DeliveredPurchase> _validating;

    static inline const Platform::ProcessReset::Registrar _processReset{"StoreService",
                                                                        [] { STORE_INITIALIZED = false; }};
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
