/*
 * Asks Apple's store to restore earlier purchases and reports the outcome through events.
 * RestorePurchases checks the store, the platform and the saved success flag in that order, then
 * leaves the rest to a callback. A positive answer lists the owned products and sets the flag,
 * which ends further requests; a refusal leaves it unset, so the next initialisation tries again.
 */
#include "framework/store/KStoreServiceModuleRestore.h"

#include <vector>

#include "framework/store/KStoreServiceModuleNative.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Services::Store {

bool KStoreServiceModuleRestore::IsRestorePurchasesAlreadySucceeded() {
    return Platform::SettingsStore::Shared().GetInt(HAS_RESTORE_SUCCESS_KEY, 0) == 1;
}

void KStoreServiceModuleRestore::SetRestorePurchasesAlreadySucceeded(bool succeeded) {
    // Writing 0 lets the next RestorePurchases ask the platform again.
    Platform::SettingsStore::Shared().SetInt(HAS_RESTORE_SUCCESS_KEY, succeeded ? 1 : 0);
}

void KStoreServiceModuleRestore::RestorePurchases() {
    // Also guarantees that StoreExtensionProvider is not null where it is dereferenced below.
    if (!KStoreServiceModuleNative::IsInitialized()) {
        Platform::Log::Info("[{0}] - RestorePurchases FAIL. Store not initialized.", ClassName());
        OnRestorePurchasesFail();
        return;
    }
    const Platform::RuntimePlatform platform = Platform::Device::Platform();
    if (platform != Platform::RuntimePlatform::IPhonePlayer &&
        platform != Platform::RuntimePlatform::OSXPlayer) {
        Platform::Log::Info("RestorePurchases FAIL. Not supported on this platform: {0}",
                            Platform::EnumName(platform));
        OnRestorePurchasesFail();
        return;
    }
    // Tested after the platform check, so elsewhere the answer is the fail event whatever the flag
    // holds.
    if (IsRestorePurchasesAlreadySucceeded()) {
        RaiseIfHeard(OnRestorePurchasesAlreadySucceededEvent);
        return;
    }
    Platform::Log::Info("[{0}] - RestorePurchases started ...", ClassName());
    KStoreServiceModuleNative::StoreExtensionProvider()->GetAppleExtensions().RestoreTransactions(
        [self = Platform::Weak<KStoreServiceModuleRestore>(this)](bool result) {
            // The module may be gone when the answer arrives; then nothing is logged, raised or
            // saved.
            KStoreServiceModuleRestore* module = self.Get();
            if (module == nullptr) return;
            if (!result) {
                Platform::Log::Info("[{0}] - RestorePurchases: Fail.", module->ClassName());
                module->OnRestorePurchasesFail();
                return;
            }
            Platform::Log::Info(
                "[{0}] - RestorePurchases: Continue (Result: {1}), If no further messages, no purchases "
                "available to "
                "restore.",
                module->ClassName(), result ? "True" : "False");
            module->OnRestorePurchasesSuccess();
            // Set even when the listing found nothing, since the platform's answer counts, not the
            // number of products.
            SetRestorePurchasesAlreadySucceeded(true);
        });
}

void KStoreServiceModuleRestore::OnRestorePurchasesSuccess() {
    Platform::IapStoreController* controller = KStoreServiceModuleNative::StoreController();
    if (controller == nullptr) return;
    std::vector<KStoreServiceRestoreModuleProductData> owned;
    for (const Platform::IapProduct& product : controller->All()) {
        if (!product.hasReceipt) continue;
        Platform::Log::Info("[{0}] - OnRestorePurchasesSuccess: (ProductId: {1})", ClassName(), product.id);
        // With receipts on one consumable and one non-consumable, both are logged but the list
        // holds one entry and the event is raised; with only the consumable, the list stays empty
        // and no event follows.
        if (product.type == Platform::IapProductType::NonConsumable)
            owned.push_back({product.id, product.transactionID});
    }
    if (!owned.empty()) RaiseIfHeard(OnRestorePurchasesSuccessEvent, std::move(owned));
}

void KStoreServiceModuleRestore::OnRestorePurchasesFail() {
    RaiseIfHeard(OnRestorePurchasesFailEvent);
}

}  // namespace Tessaly::Services::Store
