#pragma once

#include "framework/store/KStoreServiceModuleNative.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {

// The game's platform store module: registers the catalogue's products with the phone's
// store by the rules of their store section, and copies the phone's prices into the
// products of the real-money sections. The catalogue module fills the products and the
// sections (PlayFabDataStore) before the service container initialises this module.
class StoreServiceModuleNative : public Tessaly::Services::Store::KStoreServiceModuleNative {
public:
    using KStoreServiceModuleNative::KStoreServiceModuleNative;

protected:
    void OnInit() override;
    void OnDeInit() override;

    // Every product found of gold, gem, offer, season pass, no-ads, character and ball
    // sections; of the character card packs only those sold for real money; no box.
    void OnInitialize(Platform::IapConfiguration& configuration) override;
    // Still waiting: the launch goes on without the store.
    void OnInitializeRequested() override;
    // The price pass, then the success to the service.
    void OnInitializeSuccess(Platform::IapStoreController& controller) override;
    void OnInitializeFail() override;
    void OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFail(const std::string& productId,
                        Tessaly::Services::Store::StoreProductPurchaseFailReason reason) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
