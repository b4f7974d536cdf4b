#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/store/KStoreServiceEventArgs.h"
#include "framework/store/KStoreServiceModule.h"
#include "framework/store/StoreProductPurchaseFailReason.h"
#include "platform/sdk/InAppPurchases.h"

namespace Tessaly::Services::Store {

// The framework's platform store module: registers products with the platform's in-app
// purchase store, initialises it, starts real-money purchases, and turns the platform's
// callbacks into the store service's hooks. The game's module decides which products are
// registered and priced (the six hooks).
//
// The controller and the extension provider are shared by every instance and kept for the
// rest of the run once the platform reported initialisation: a later Initialize runs the
// initialised steps again with them instead of initialising the platform again.
class KStoreServiceModuleNative : public KStoreServiceModule, public Platform::IIapStoreListener {
public:
    using KStoreServiceModule::KStoreServiceModule;

    Core::KEventHandler<KStoreServiceInitializeSuccessEventArgs> OnInitializeSuccessEvent;
    Core::KEventHandler<KStoreServiceInitializeFailEventArgs> OnInitializeFailEvent;
    Core::KEventHandler<KStoreServicePurchaseInitiatedEventArgs> OnPurchaseInitiatedEvent;
    Core::KEventHandler<KStoreServicePurchaseCompletedEventArgs> OnPurchaseCompletedEvent;
    Core::KEventHandler<KStoreServicePurchaseFailEventArgs> OnPurchaseFailEvent;

    // nullptr until the platform reported initialisation.
    static Platform::IapStoreController* StoreController();
    static Platform::IapExtensionProvider* StoreExtensionProvider();
    // Both statics set. For tests: back to none.
    static bool IsInitialized();
    static void ResetShared();

    // Starts the platform store (or, already initialised, runs the initialised steps again).
    void Initialize();
    // A real-money purchase; without an initialised store, or of a product the store does not
    // sell, it fails at once with Other.
    void Purchase(const std::string& productId, KStoreProductType productType);
    // Finishes a delivered purchase the store service kept unfinished.
    void ConfirmPendingPurchase(const std::string& productId);

    // --- the platform store's listener ---
    void OnInitialized(Platform::IapStoreController& controller,
                       Platform::IapExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::IapInitializationFailureReason reason,
                            const std::string& message) override;
    Platform::IapProcessingResult ProcessPurchase(const Platform::IapProduct& product) override;
    void OnPurchaseFailed(const Platform::IapProduct& product,
                          Platform::IapPurchaseFailureReason reason) override;

    // UserCancelled for the player's cancel, Other for every other platform reason.
    static StoreProductPurchaseFailReason FailReasonOf(Platform::IapPurchaseFailureReason reason);

protected:
    // Adds the products to sell to the platform's configuration.
    virtual void OnInitialize(Platform::IapConfiguration& configuration) = 0;
    virtual void OnInitializeRequested() = 0;
    // Ends by reporting the success to the store service.
    virtual void OnInitializeSuccess(Platform::IapStoreController& controller) = 0;
    virtual void OnInitializeFail() = 0;
    virtual void OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnPurchaseFail(const std::string& productId, StoreProductPurchaseFailReason reason) = 0;
};

}  // namespace Tessaly::Services::Store
