/*
 * Sends a purchase down one of two routes: real money goes to the platform store module, any other
 * purchase type to the backend's purchase command as a virtual-currency purchase. The second route
 * tracks one request at a time in _waiting, under a number of its own, and runs a timer beside it.
 * An answer or the time-out, whichever comes first, clears _waiting and reports the outcome. A
 * success that comes after the time-out is still reported, a late failure is not.
 */
#include "store/application/services/StoreServiceModulePurchase.h"

#include <algorithm>
#include <utility>

#include "app/Need.h"
#include "app/ServiceSlot.h"
#include "backend/api/PFCommand_PurchaseItem.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/store/KStoreService.h"
#include "framework/store/KStoreServiceModuleNative.h"
#include "framework/timing/KTimerService.h"
#include "platform/core/Log.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {
namespace {

namespace Client = Tessaly::Swishvale::Backend;
using Platform::Log;
using Tessaly::Services::Store::KStoreProductType;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;
constexpr const char* REAL_MONEY = "RM";

// Gives the log a readable name; a value outside the three cases yields an empty string.
const char* ProductTypeName(KStoreProductType type) {
    switch (type) {
        case KStoreProductType::Consumable:
            return "Consumable";
        case KStoreProductType::NonConsumable:
            return "NonConsumable";
        case KStoreProductType::Subscription:
            return "Subscription";
    }
    return "";
}

}  // namespace

StoreServiceModulePurchase::StoreServiceModulePurchase(Tessaly::Services::Store::KStoreService& storeService)
    : KStoreServiceModulePurchase(storeService) {}

// Repeats the timer clean-up for a module destroyed without OnDeInit; after OnDeInit the timer is
// null and nothing is left to stop. The subscriptions go first, so stopping the timer cannot reach
// OnRequestTimeOut_PurchaseItem.
StoreServiceModulePurchase::~StoreServiceModulePurchase() {
    _timerSubscriptions.Clear();
    if (_timer && _timer->IsWorking()) _timer->StopTimer(false);
}

void StoreServiceModulePurchase::OnInit() {
    Log::Info("[{0}] - OnInit", ClassName());
    MakeCommand();
}

void StoreServiceModulePurchase::OnDeInit() {
    Log::Info("[{0}] - OnDeInit", ClassName());
    _timerSubscriptions.Clear();
    if (_timer && _timer->IsWorking()) _timer->StopTimer(false);
    _timer.reset();
    // With nothing waiting, a failure that arrives later is dropped by EndWaiting.
    _waiting.reset();
}

void StoreServiceModulePurchase::MakeCommand() {
    _command_PurchaseItem = std::make_unique<Client::PFCommand_PurchaseItem>();
    _command_PurchaseItem->Begin();
}

void StoreServiceModulePurchase::OnPurchase(const std::string& productId, KStoreProductType productType,
                                            const std::string& productPurchaseType) {
    Log::Info("[{0}] - OnPurchase: (ProductId: {1}) (ProductType: {2}) (ProductPurchaseType: {3})",
              ClassName(), productId, ProductTypeName(productType), productPurchaseType);
    if (productPurchaseType == REAL_MONEY) {
        if (auto* native = _storeService.NativeModule())
            native->Purchase(productId, productType);
        else
            Tessaly::Core::Missing(ClassName(), "OnPurchase", "the platform store module");
        return;
    }
    RequestCommand_PurchaseProductTypeVirtualCurrency(productId);
}

// Currency and price are read from the loaded product data, not passed in by the caller. An
// unknown product fails at once, before a request is numbered or sent.
void StoreServiceModulePurchase::RequestCommand_PurchaseProductTypeVirtualCurrency(
    const std::string& productId) {
    const Client::KStoreProductData* product = Client::PlayFabDataStore::GetKStoreProductData(productId);
    if (product == nullptr) {
        Log::Warning("Couldn't find product: {0}", productId);
        _storeService.PurchaseFail(productId, StoreProductPurchaseFailReason::Other);
        return;
    }
    if (!_command_PurchaseItem) MakeCommand();
    ForgetAnsweredCommands();

    Client::PFCommand_PurchaseItem::RequestModel model;
    model.Data.ProductId = productId;
    model.Data.Catalog = CATALOG;
    model.Data.VirtualCurrency = product->ProductPurchaseType;
    model.Data.Price = product->Price;
    // The number ties an answer to its own request. If request 4 times out and request 5 is under
    // way, a late answer to 4 does not match and cannot end the wait for 5, even for the same
    // product.
    const std::uint64_t request = ++_requestCount;
    // Set before the send, because a refusal can answer inside it and must find its request
    // waiting.
    _waiting = WaitingPurchase{request, productId};
    _command_PurchaseItem->SendWithoutTimer(
        std::move(model), true, this,
        [this, request, productId](const Platform::PlayFab::PurchaseItemResult&) {
            OnRequestSuccess_PurchaseItem(request, productId);
        },
        [this, request, productId](const Platform::BackendError&) {
            OnRequestFail_PurchaseItem(request, productId);
        });
    // A refusal (offline, not logged in) has answered inside the send.
    if (!_waiting || _waiting->Request != request) return;

    // Created on first use and kept for later purchases, so the time-out handler is subscribed
    // once and not once per purchase.
    if (!_timer) {
        auto* timers = App::Need<App::ServiceSlot::Timer>(
            ClassName(), "RequestCommand_PurchaseProductTypeVirtualCurrency");
        if (timers == nullptr) return;  // the purchase waits for the backend's answer alone
        _timer = timers->CreateTimer(TIMER_ID);
        _timerSubscriptions.Add(_timer->OnStop, this, [this](Tessaly::Services::Timer::KTimer&, float) {
            OnRequestTimeOut_PurchaseItem();
        });
    }
    if (_timer->IsWorking()) _timer->StopTimer(false);
    _timer->StartTimer(PURCHASE_TIME_OUT, PURCHASE_TIME_OUT, false);
}

// True only for the request still being waited for. _waiting is cleared before the timer stops, so
// a stop notification would find nothing waiting and could not fail a purchase that has just been
// answered.
bool StoreServiceModulePurchase::EndWaiting(std::uint64_t request) {
    if (!_waiting || _waiting->Request != request) return false;
    _waiting.reset();
    if (_timer && _timer->IsWorking()) _timer->StopTimer(false);
    return true;
}

// Reports success whether or not the request was still waiting. After a time-out the store service
// therefore gets a failure first and then a success for the same product.
void StoreServiceModulePurchase::OnRequestSuccess_PurchaseItem(std::uint64_t request,
                                                               const std::string& productId) {
    Log::Info("StoreModulePurchase: OnRequestSuccess_PurchaseItem");
    if (!EndWaiting(request)) {
        // Answered after its time-out: the server took the price, so the product is still owed.
        Log::Info("[{0}] - OnRequestSuccess_PurchaseItem: answered after its time-out (ProductId: {1})",
                  ClassName(), productId);
    }
    _storeService.PurchaseSuccess(productId, "");
}

void StoreServiceModulePurchase::OnRequestFail_PurchaseItem(std::uint64_t request,
                                                            const std::string& productId) {
    Log::Info("StoreModulePurchase: OnRequestFail_PurchaseItem");
    // A purchase that timed out has failed already.
    if (!EndWaiting(request)) return;
    _storeService.PurchaseFail(productId, StoreProductPurchaseFailReason::Other);
}

void StoreServiceModulePurchase::OnRequestTimeOut_PurchaseItem() {
    // The timer can stop with no purchase open; only a stop during a wait counts as a time-out.
    if (!_waiting) return;
    Log::Info("StoreModulePurchase: OnRequestTimeOut_PurchaseItem");
    // Taken out before the reset, which destroys the record holding it.
    const std::string productId = std::move(_waiting->ProductId);
    _waiting.reset();
    // The command still waits for its answer; the next purchase gets a command of its own.
    _timedOutCommands.push_back(std::move(_command_PurchaseItem));
    MakeCommand();
    // Reported last, when _waiting is empty and a fresh command is in place, so a purchase started
    // in response to the failure finds the module ready.
    _storeService.PurchaseFail(productId, StoreProductPurchaseFailReason::Other);
}

// Runs at the next virtual-currency purchase, so an answered command stays in the list until then.
// One still in the Waiting state must be kept, since its late success has yet to come back through
// it.
void StoreServiceModulePurchase::ForgetAnsweredCommands() {
    std::erase_if(_timedOutCommands, [](const std::unique_ptr<Client::PFCommand_PurchaseItem>& command) {
        return command->State() != Client::PFCommandRequestState::Waiting;
    });
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
