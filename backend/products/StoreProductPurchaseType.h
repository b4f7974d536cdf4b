#pragma once

namespace Tessaly::Swishvale::Backend {

// The currency a product is bought with: its `ProductPurchaseType`.
struct StoreProductPurchaseType {
    StoreProductPurchaseType() = delete;

    static constexpr const char* RealMoney = "RM";
    static constexpr const char* Gem = "GM";
    static constexpr const char* Gold = "GO";
};

// How a store section is sold, its "StoreType": real money through the platform store, or
// gems and gold through the backend.
struct StoreType {
    StoreType() = delete;

    static constexpr const char* RealMoney = "RM";
    static constexpr const char* VirtualCurrency = "VC";
};

}  // namespace Tessaly::Swishvale::Backend
