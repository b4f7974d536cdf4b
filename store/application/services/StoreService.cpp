/*
 * Carries the platform store's initialisation state and the purchase outcomes to the rest of the
 * game. A delivered purchase enters through OnPurchaseDelivered and either rests in _waiting until
 * the managers are ready or goes straight to ValidatePurchase, which lists it in _validating while
 * the backend's answer is out. The answer ends in OnPurchaseValidated or
 * OnPurchaseValidationFailed, and both report through the base class's PurchaseSuccess or
 * PurchaseFail. The transaction id is the key in both lists, which is how a repeated delivery is
 * recognised.
 */
#include "store/application/services/StoreService.h"

#include <algorithm>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/IAppController.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/commands/PFC_ValidatePurchase.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/store/KStoreServiceModuleNative.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/core/Log.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/application/services/StoreServiceModulePurchase.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {
namespace {

using Platform::Log;
using Tessaly::Services::Store::StoreProductPurchaseFailReason;
namespace Backend = Infrastructure::Backend;

constexpr const char* OWNER = "StoreService";

// A container that does not exist yet counts as not ready, so a very early delivery is held
// instead of being sent.
bool AreManagersReady() {
    const App::AppManagerContainer* managers = App::AppManagerContainer::Instance();
    return managers != nullptr && managers->IsAllManagersReady();
}

}  // namespace

// --- life cycle ---

void StoreService::OnBuild() {
    // The platform store and restore modules come with the platform store; until then the
    // launch takes the store as still waiting and real-money purchases fail.
    Core::Missing(OWNER, "OnBuild", "StoreServiceModuleNative, StoreServiceModuleRestore");
    CreateModule(std::make_unique<StoreServiceModulePurchase>(*this));
}

void StoreService::OnBegin() {
    // Taken before InitModules, so the duration added in OnNativeInitializeSuccess includes the
    // modules' own initialisation.
    _storeServiceInitTime = Platform::DateTime::UtcNow();
    InitModules();
}

void StoreService::OnEnd() {
    DeInitModules();
}

// --- the platform store's initialisation ---

void StoreService::OnNativeInitializeSuccess() {
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->AddServiceInitDuration(INIT_DURATION_NAME,
                                           controller->CalculateElapsedTime(_storeServiceInitTime));
    else
        Core::Missing(OWNER, "OnNativeInitializeSuccess", "AppController");
    // Set before the launch continues and before the event is raised, so code run by either
    // already reads true.
    STORE_INITIALIZED = true;
    ReportStoreStepOver();
    Extensions::KExtensions::Raise(OnStoreServiceInitializeSuccessEvent, this, Core::KEventArgs{});
}

void StoreService::OnNativeInitializeFail() {
    STORE_INITIALIZED = false;
    ReportStoreStepOver();
}

// Ends the launch step just as a failure does. A success that comes later still sets the flag and
// raises its event, since OnNativeInitializeSuccess does not look at what was reported before.
void StoreService::OnNativeInitializeWaiting() {
    STORE_INITIALIZED = false;
    ReportStoreStepOver();
}

void StoreService::ReportStoreStepOver() {
    // The container continues the launch on the first report only.
    if (App::ServiceContainer* services = App::ServiceContainer::Instance())
        services->OnStoreServiceReady();
    else
        Core::Missing(OWNER, "ReportStoreStepOver", "ServiceContainer");
}

// --- purchase outcomes ---

void StoreService::OnPurchaseSuccess(const std::string& productId, const std::string& transactionId) {
    Log::Info("StoreService.OnPurchaseSuccess");
    if (App::AppManagerContainer::Instance() == nullptr) {
        Log::Info("StoreService.OnPurchaseSuccess - AppManagerContainer instance is null!");
        return;
    }
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnPurchaseSuccess"))
        purchase->OnPurchaseSuccess(productId, transactionId);
}

void StoreService::OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) {
    if (auto* purchase = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnPurchaseFail"))
        purchase->OnPurchaseFail(productId, reason);
}

// Answers false on every path, whether the purchase is a repeat, held or sent for its check: the
// platform transaction is confirmed only in OnPurchaseValidated.
bool StoreService::OnPurchaseDelivered(const std::string& productId, const std::string& transactionId,
                                       const std::string& receipt) {
    Log::Info("[{0}] - OnPurchaseDelivered: (ProductId: {1}) (TransactionId: {2})", OWNER, productId,
              transactionId);
    // The platform delivers an unfinished transaction again at each start: one already held
    // or out for its check is not taken twice.
    if (IsKnown(transactionId)) return false;
    DeliveredPurchase purchase{productId, transactionId, receipt};
    if (!AreManagersReady()) {
        Log::Info("[{0}] - OnPurchaseDelivered: managers not ready, (ProductId: {1}) waits", OWNER,
                  productId);
        _waiting.push_back(std::move(purchase));
        return false;
    }
    ValidatePurchase(purchase);
    return false;
}

// A call before the managers are ready leaves the list as it is, so calling early loses nothing.
void StoreService::ReleaseWaitingPurchases() {
    if (!AreManagersReady()) return;
    // The exchange empties _waiting before the first send, so a second call cannot send the same
    // purchases again. With two held, _waiting drops to 0 and each purchase is listed in
    // _validating as its turn comes.
    for (const DeliveredPurchase& purchase : std::exchange(_waiting, {})) ValidatePurchase(purchase);
}

bool StoreService::IsKnown(const std::string& transactionId) const {
    const auto same = [&](const DeliveredPurchase& each) { return each.TransactionId == transactionId; };
    return std::ranges::any_of(_waiting, same) || std::ranges::any_of(_validating, same);
}

void StoreService::ValidatePurchase(const DeliveredPurchase& purchase) {
    auto* command = Backend::Command<Backend::PFC_ValidatePurchase>();
    if (command == nullptr) {
        Core::Missing(OWNER, "ValidatePurchase", "PFC_ValidatePurchase");
        return OnPurchaseValidationFailed(purchase);
    }
    // Listed before the send: an answer that came inside Send would otherwise find nothing to
    // erase, and the entry added afterwards would make IsKnown turn away every later delivery of
    // this transaction.
    _validating.push_back(purchase);
    const Backend::PFC_ValidatePurchaseRequestData request{purchase.ProductId, purchase.TransactionId,
                                                           purchase.Receipt};
    // The backend grants a transaction once, so the timed resends are safe.
    command->Send(
        request, this,
        [this, purchase](const Backend::PFCommandResponse<Backend::PFC_ValidatePurchaseResponseData>& reply) {
            // Erased before the outcome is handled, on success and failure alike, so a new
            // delivery of a failed transaction is taken up again. The callbacks hold their own
            // copy of the purchase because the caller's may be gone by the time they run.
            std::erase_if(_validating, [&](const DeliveredPurchase& each) {
                return each.TransactionId == purchase.TransactionId;
            });
            // A success status without data counts as a refusal, as there would be no balances to
            // apply.
            if (reply.Status != Backend::PFCommandResponseState::Success || !reply.Data) {
                Log::Warning("[{0}] - ValidatePurchase: refused (ProductId: {1}) (StatusCode: {2})", OWNER,
                             purchase.ProductId, reply.StatusCode);
                return OnPurchaseValidationFailed(purchase);
            }
            // Keyed by currency code; if a code came twice, the later amount would stand.
            std::map<std::string, int> balances;
            for (const auto& balance : reply.Data->VirtualCurrency)
                balances[balance.VirtualCurrency] = balance.Amount;
            OnPurchaseValidated(purchase, balances);
        },
        [this, purchase](const Platform::BackendError& error) {
            std::erase_if(_validating, [&](const DeliveredPurchase& each) {
                return each.TransactionId == purchase.TransactionId;
            });
            Log::Warning("[{0}] - ValidatePurchase: failed (ProductId: {1}) ({2})", OWNER, purchase.ProductId,
                         error.ErrorMessage);
            OnPurchaseValidationFailed(purchase);
        });
}

// The order matters: fulfilment first, then the server's balances, then the confirmation. With 100
// gold and a pack of 50, the device may already show 150 when the reply's 150 arrives; it replaces
// that figure and is not added to it.
void StoreService::OnPurchaseValidated(const DeliveredPurchase& purchase,
                                       const std::map<std::string, int>& balances) {
    PurchaseSuccess(purchase.ProductId, purchase.TransactionId);
    // The server granted the product: its balances replace what the device added, so a
    // purchase counts once however often it was delivered.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnPurchaseValidated")) {
        // A currency the reply leaves out keeps its device value, while one listed with 0 is set
        // to 0.
        if (const auto gold = balances.find("GO"); gold != balances.end()) currency->UpdateCoin(gold->second);
        if (const auto gem = balances.find("GM"); gem != balances.end()) currency->UpdateGem(gem->second);
    }
    // Confirmed last, so a run that ends before this point leaves the transaction open for another
    // delivery.
    if (auto* native = NativeModule())
        native->ConfirmPendingPurchase(purchase.ProductId);
    else
        Core::Missing(OWNER, "OnPurchaseValidated", "StoreServiceModuleNative");
}

// Reached when the command is missing, the reply is a refusal or the call itself fails. By then
// the purchase is in neither list.
void StoreService::OnPurchaseValidationFailed(const DeliveredPurchase& purchase) {
    // The transaction stays unfinished: the platform delivers it again at its next start.
    PurchaseFail(purchase.ProductId, StoreProductPurchaseFailReason::Other);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
