#pragma once

#include <string>

#include "app/IPurchases.h"
#include "common/KStoreProductData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"

namespace Tessaly::Services::Store {
enum class StoreProductPurchaseFailReason : int;
}  // namespace Tessaly::Services::Store

namespace Tessaly::Swishvale::Application::Managers {

// The one entry of every purchase, `Purchase` of the app manager container. PurchaseProduct
// checks that a purchase may start, shows "PurchaseProcessingPopup" and hands the product to
// the store service's purchase module; the store service answers with OnPurchaseSuccess or
// OnPurchaseFail. A success mirrors the payment on the device, fulfils the product by the
// store section that sells it, then runs the common tail (conversion-value tag, paying-player
// rule, OnPurchaseSuccessEvent). One purchase at a time; main thread only. It hands itself over
// to the box, season pass, character and ball managers as it is built (IPurchases).
class PurchaseManager : public Core::Managers::KManager, public IPurchases {
public:
    static constexpr const char* PURCHASE_PROCESSING_POPUP = "PurchaseProcessingPopup";
    static constexpr const char* PURCHASE_SUCCESS_POPUP = "PurchaseSuccessPopup";
    static constexpr const char* PURCHASE_FAIL_POPUP = "PurchaseFailPopup";

    Core::KEventHandler<PurchaseSuccessEventArgs> OnPurchaseSuccessEvent;
    // A purchase refused or failed.
    Core::KEventHandler<> OnPurchaseFailedEvent;

    // True from the hand-over to the store until its success or failure.
    bool ProcessingPurchase() const override { return _processingPurchase; }

    // Starts a purchase; a refusal (see AllowPurchase) or too few gems for a gem price raise
    // OnPurchaseFailedEvent at once, the latter after the not-enough-gems popup.
    void PurchaseProduct(const std::string& productId, Backend::KStoreProductType productType,
                         const std::string& productPurchaseType, int price) override;
    // The store initialised, no purchase in progress and the backend reachable and logged in.
    bool AllowPurchase() const;

    // What the features below the store reach through IPurchases.
    Core::KEventHandler<PurchaseSuccessEventArgs>& PurchaseSuccessEvent() override {
        return OnPurchaseSuccessEvent;
    }
    Core::KEventHandler<>& PurchaseFailedEvent() override { return OnPurchaseFailedEvent; }
    void StoreMenuSnapRequest(Store::StoreProductType type) override;

    // Called by the store service only.
    void OnPurchaseSuccess(const std::string& productId, const std::string& transactionId);
    void OnPurchaseFail(const std::string& productId,
                        Tessaly::Services::Store::StoreProductPurchaseFailReason reason);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    // Fulfilment by the section that sells the product; answers the store-purchase report's
    // product kind, empty for the sections that make none.
    std::string Fulfil(const std::string& storeId, const Backend::KStoreProductData& product);
    void FulfilGold(const Backend::GoldStoreProductData& product);
    void FulfilGem(const Backend::GemStoreProductData& product);
    void FulfilBox(const Backend::KStoreProductData& product);
    void FulfilOffer(const Backend::OfferStoreProductData& offer);
    void FulfilSeasonPass();
    void MarkPlayerPaying();
    void MirrorPayment(const Backend::KStoreProductData& product, const std::string& transactionId);
    void RefreshConversionValueTag();
    void ApplyPayingPlayerRule(const std::string& productId);

    bool _processingPurchase = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
