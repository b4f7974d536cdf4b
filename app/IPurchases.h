#pragma once

#include <string>
#include <utility>

#include "common/KStoreProductData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Store {
enum class StoreProductType : int;
}

namespace Tessaly::Swishvale::Application::Managers {

// Raised at the end of every fulfilled purchase.
struct PurchaseSuccessEventArgs : Core::KEventArgs {
    explicit PurchaseSuccessEventArgs(std::string productId) : ProductId(std::move(productId)) {}
    std::string ProductId;
};

// What the features below the store ask of the purchase manager (`Purchase` of the app manager
// container): a purchase, its answers, and the open store menu's scroll. They reach the slot's
// manager as this interface, `App::NeedAs<App::AppManagerSlot::Purchase, IPurchases>(owner,
// step)`, which writes the one skip line naming "PurchaseManager" while the slot is empty.
class IPurchases {
public:
    virtual ~IPurchases() = default;

    // Starts a purchase; a refusal or too few gems for a gem price raise PurchaseFailedEvent.
    virtual void PurchaseProduct(const std::string& productId, Backend::KStoreProductType productType,
                                 const std::string& productPurchaseType, int price) = 0;
    // True from the hand-over to the store until its success or failure.
    virtual bool ProcessingPurchase() const = 0;
    // A fulfilled purchase.
    virtual Core::KEventHandler<PurchaseSuccessEventArgs>& PurchaseSuccessEvent() = 0;
    // A purchase refused or failed.
    virtual Core::KEventHandler<>& PurchaseFailedEvent() = 0;
    // Scrolls the store menu open in the current scene to the screen of `type`; nothing
    // without an open store.
    virtual void StoreMenuSnapRequest(Store::StoreProductType type) = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
