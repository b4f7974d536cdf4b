/*
 * Bridges the platform's in-app purchase store and the store service. Initialize asks the platform
 * to start, and a successful answer arrives in OnInitialized, which stores the shared controller
 * and extension provider and then starts the restore step. Purchase only begins a purchase; its
 * outcome comes back through ProcessPurchase or OnPurchaseFailed, which tell the service or the
 * derived module and raise events for listeners. Purchase and ConfirmPendingPurchase need the
 * shared controller, so they work only after OnInitialized has run.
 */
#include "framework/store/KStoreServiceModuleNative.h"

#include "framework/core/KMissing.h"
#include "framework/store/KStoreService.h"
#include "framework/store/KStoreServiceModuleRestore.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/device/Device.h"

namespace Tessaly::Services::Store {
namespace {

// Both pointers are borrowed from the platform and are set and cleared together.
struct Shared {
    Platform::IapStoreController* controller = nullptr;
    Platform::IapExtensionProvider* extensions = nullptr;
};

// A function-local static exists from its first use, so it does not depend on the order in which
// namespace-scope objects are built.
Shared& TheShared() {
    static Shared shared;
    return shared;
}

const Platform::ProcessReset::Registrar resetStoreController{
    "KStoreServiceModuleNative", [] { KStoreServiceModuleNative::ResetShared(); }};

}  // namespace

Platform::IapStoreController* KStoreServiceModuleNative::StoreController() {
    return TheShared().controller;
}
Platform::IapExtensionProvider* KStoreServiceModuleNative::StoreExtensionProvider() {
    return TheShared().extensions;
}
bool KStoreServiceModuleNative::IsInitialized() {
    return StoreController() != nullptr && StoreExtensionProvider() != nullptr;
}
void KStoreServiceModuleNative::ResetShared() {
    TheShared() = Shared{};
}

void KStoreServiceModuleNative::Initialize() {
    // Testing the controller alone is enough to dereference both, because OnInitialized stores the
    // two together. This path skips OnInitialize and OnInitializeRequested, so a later instance
    // registers no products.
    if (Platform::IapStoreController* controller = StoreController()) {
        OnInitialized(*controller, *StoreExtensionProvider());
        return;
    }
    Platform::IapConfiguration configuration;
    OnInitialize(configuration);
    // The platform gets a weak reference, so a waiting request does not own this module.
    Platform::InAppPurchases::Initialize(Platform::Weak<Platform::IIapStoreListener>(this), configuration);
    OnInitializeRequested();
}

void KStoreServiceModuleNative::OnInitialized(Platform::IapStoreController& controller,
                                              Platform::IapExtensionProvider& extensions) {
    Platform::Log::Info("[{0}] - OnInitialized", ClassName());
    // Stored before the hook runs, so OnInitializeSuccess and the restore step already see an
    // initialised store.
    TheShared() = Shared{&controller, &extensions};
    OnInitializeSuccess(controller);
    RaiseIfHeard(OnInitializeSuccessEvent);
    KStoreServiceModuleRestore* restore = _storeService.RestoreModule();
    // Success has been reported by now; a missing restore module costs only the restore step.
    if (restore == nullptr) {
        Core::Missing(ClassName(), "OnInitialized", "KStoreServiceModuleRestore");
        return;
    }
    if (Platform::Device::Platform() == Platform::RuntimePlatform::Android)
        restore->OnRestorePurchasesSuccess();
    // Runs on Android too, where it ends in the restore module's fail event after the listing
    // above.
    restore->RestorePurchases();
}

void KStoreServiceModuleNative::OnInitializeFailed(Platform::IapInitializationFailureReason reason,
                                                   const std::string& message) {
    if (message.empty())
        Platform::Log::Info("[{0}] - OnInitializeFailed: (Error: {1})", ClassName(),
                            Platform::EnumName(reason));
    else
        Platform::Log::Info("[{0}] - OnInitializeFailed: (Error: {1}) (Message: {2})", ClassName(),
                            Platform::EnumName(reason), message);
    OnInitializeFail();
    RaiseIfHeard(OnInitializeFailEvent, reason);
}

void KStoreServiceModuleNative::Purchase(const std::string& productId, KStoreProductType) {
    Platform::IapStoreController* controller = StoreController();
    if (controller == nullptr || !IsInitialized()) {
        Platform::Log::Info("[{0}] - Purchase: Fail. Store is not initialized (ProductId: {1})", ClassName(),
                            productId);
        // Refusals made here go straight to the service, bypassing OnPurchaseFail and
        // OnPurchaseFailEvent.
        _storeService.PurchaseFail(productId, StoreProductPurchaseFailReason::Other);
        return;
    }
    const Platform::IapProduct* product = controller->WithId(productId);
    if (product == nullptr || !product->availableToPurchase) {
        Platform::Log::Info(
            "[{0}] - Purchase: Fail. Not purchasing product, either is not found or is not available for "
            "purchase "
            "(ProductId: {1})",
            ClassName(), productId);
        _storeService.PurchaseFail(productId, StoreProductPurchaseFailReason::Other);
        return;
    }
    Platform::Log::Info("[{0}] - Purchase: (ProductId: {1})", ClassName(), productId);
    controller->InitiatePurchase(productId);
}

void KStoreServiceModuleNative::ConfirmPendingPurchase(const std::string& productId) {
    if (Platform::IapStoreController* controller = StoreController())
        controller->ConfirmPendingPurchase(productId);
    else
        Core::Missing(ClassName(), "ConfirmPendingPurchase", "the platform store controller");
}

Platform::IapProcessingResult KStoreServiceModuleNative::ProcessPurchase(
    const Platform::IapProduct& product) {
    Platform::Log::Info("[{0}] - ProcessPurchase: (ProductId: {1})", ClassName(), product.id);
    RaiseIfHeard(OnPurchaseInitiatedEvent, product.id, product.metadata.isoCurrencyCode,
                 product.metadata.localizedPrice, product.transactionID);
    // The answer decides the result below: the default hook returns true and gives Complete, while
    // a service that returns false gives Pending and later calls ConfirmPendingPurchase with the
    // same product identifier. The event and OnPurchaseComplete follow in both cases.
    const bool finished = _storeService.PurchaseDelivered(product.id, product.transactionID, product.receipt);
    RaiseIfHeard(OnPurchaseCompletedEvent);
    OnPurchaseComplete(product.id);
    return finished ? Platform::IapProcessingResult::Complete : Platform::IapProcessingResult::Pending;
}

void KStoreServiceModuleNative::OnPurchaseFailed(const Platform::IapProduct& product,
                                                 Platform::IapPurchaseFailureReason reason) {
    Platform::Log::Info("[{0}] - OnPurchaseFailed: (ProductId: {1}) (Reason: {2})", ClassName(), product.id,
                        Platform::EnumName(reason));
    // The hook runs before the event, so the derived module reacts before outside listeners.
    OnPurchaseFail(product.id, FailReasonOf(reason));
    RaiseIfHeard(OnPurchaseFailEvent, product.id);
}

StoreProductPurchaseFailReason KStoreServiceModuleNative::FailReasonOf(
    Platform::IapPurchaseFailureReason reason) {
    return reason == Platform::IapPurchaseFailureReason::UserCancelled
               ? StoreProductPurchaseFailReason::UserCancelled
               : StoreProductPurchaseFailReason::Other;
}

}  // namespace Tessaly::Services::Store
