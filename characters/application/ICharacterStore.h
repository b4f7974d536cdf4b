#pragma once

#include <string>

#include "characters/application/data/PurchaseSuccessEventArgs.h"
#include "common/KStoreProductData.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Store {
enum class StoreProductType : int;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the characters' screens and the ball manager ask of the store: a purchase and its
// answers, and the scroll of the open store menu. The purchase manager is it; it hands
// itself to the character and ball managers when it is built (their SetStore), and the
// reference reads as none once it is gone.
class ICharacterStore {
public:
    // Starts a purchase; its end is one of the two events below.
    virtual void PurchaseProduct(const std::string& productId, Backend::KStoreProductType productType,
                                 const std::string& productPurchaseType, int price) = 0;
    // Raised at the end of every fulfilled purchase.
    virtual Core::KEventHandler<PurchaseSuccessEventArgs>& PurchaseSuccessEvent() = 0;
    // A purchase refused or failed.
    virtual Core::KEventHandler<>& PurchaseFailedEvent() = 0;
    // Scrolls the store menu that is open in the current scene to the screen of `type`;
    // nothing without an open store.
    virtual void StoreMenuSnapRequest(Store::StoreProductType type) = 0;

protected:
    ~ICharacterStore() = default;
};

}  // namespace Tessaly::Swishvale::Application::Managers
