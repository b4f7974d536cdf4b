#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/store/KStoreServiceModulePurchase.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Backend {
class PFCommand_PurchaseItem;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Infrastructure::Services::Store {

// How a product is paid for: real money through the platform store module, gems or coins
// through the backend's purchase of a catalogue item. Either road ends in the store
// service's PurchaseSuccess or PurchaseFail.
//
// The backend road waits PURCHASE_TIME_OUT seconds of frame time (the timer service's) for
// the backend's answer, then fails with Other so a lost answer never blocks purchasing. The
// purchase may still have been made on the server: its late success is reported as a
// success all the same, so what was paid is fulfilled. Each purchase keeps its own command
// object until its answer came, so a late answer never completes the next purchase.
class StoreServiceModulePurchase final : public Tessaly::Services::Store::KStoreServiceModulePurchase {
public:
    static constexpr const char* CATALOG = "StoreCatalog_v1";
    static constexpr float PURCHASE_TIME_OUT = 20.0f;
    static constexpr const char* TIMER_ID = "StoreModulePurchase";

    explicit StoreServiceModulePurchase(Tessaly::Services::Store::KStoreService& storeService);
    ~StoreServiceModulePurchase() override;

    // The command the next virtual-currency purchase is sent with; nullptr before OnInit.
    Tessaly::Swishvale::Backend::PFCommand_PurchaseItem* PurchaseItemCommand() const {
        return _command_PurchaseItem.get();
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnPurchase(const std::string& productId, Tessaly::Services::Store::KStoreProductType productType,
                    const std::string& productPurchaseType) override;

private:
    void RequestCommand_PurchaseProductTypeVirtualCurrency(const std::string& productId);
    void OnRequestSuccess_PurchaseItem(std::uint64_t request, const std::string& productId);
    void OnRequestFail_PurchaseItem(std::uint64_t request, const std::string& productId);
    // True when `request` is the purchase waiting within its time; it then waits no more.
    bool EndWaiting(std::uint64_t request);
    void OnRequestTimeOut_PurchaseItem();
    // A new command, begun, for the next virtual-currency purchase.
    void MakeCommand();
    // Frees the commands set aside at a time-out whose answer has come.
    void ForgetAnsweredCommands();

    // The purchase the timer runs for.
    struct WaitingPurchase {
        std::uint64_t Request = 0;
        std::string ProductId;
    };

    std::unique_ptr<Tessaly::Swishvale::Backend::PFCommand_PurchaseItem> _command_PurchaseItem;
    // Commands of purchases that timed out, kept so their late answer still arrives.
    std::vector<std::unique_ptr<Tessaly::Swishvale::Backend::PFCommand_PurchaseItem>> _timedOutCommands;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    Platform::Subscriptions _timerSubscriptions;
    // Nothing while no purchase waits within its time.
    std::optional<WaitingPurchase> _waiting;
    std::uint64_t _requestCount = 0;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
