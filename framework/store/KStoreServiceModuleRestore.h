#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/store/KStoreServiceEventArgs.h"
#include "framework/store/KStoreServiceModule.h"

namespace Tessaly::Services::Store {

// The framework's restore module: on Apple platforms it asks the platform store to restore
// earlier purchases, until one restore has succeeded on this device, and it lists the
// non-consumables the platform reports as owned. A restored purchase reaches the game as a
// delivered purchase of the platform store module; this module grants nothing.
class KStoreServiceModuleRestore : public KStoreServiceModule {
public:
    static constexpr const char* HAS_RESTORE_SUCCESS_KEY = "Store.HasRestoreSuccess";

    using KStoreServiceModule::KStoreServiceModule;

    Core::KEventHandler<KStoreServiceRestorePurchasesSuccessEventArgs> OnRestorePurchasesSuccessEvent;
    Core::KEventHandler<KStoreServiceRestorePurchasesAlreadySucceededEventArgs>
        OnRestorePurchasesAlreadySucceededEvent;
    Core::KEventHandler<KStoreServiceRestorePurchasesFailEventArgs> OnRestorePurchasesFailEvent;

    // "Store.HasRestoreSuccess" of the shared settings is 1 (missing counts as 0).
    static bool IsRestorePurchasesAlreadySucceeded();
    static void SetRestorePurchasesAlreadySucceeded(bool succeeded);

    // Called by the platform store module after every initialisation.
    void RestorePurchases();
    // Lists the owned non-consumables (products with a receipt; others are only logged) and
    // raises the success event when at least one was kept.
    void OnRestorePurchasesSuccess();
    void OnRestorePurchasesFail();
};

}  // namespace Tessaly::Services::Store
