#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendStore.h"
#include "backendsim/TitleContent.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::BackendSim {

// What a purchase with virtual currency is asked for, already read from the client.
struct PurchaseOrder {
    std::optional<std::string> CatalogVersion;
    std::string ItemId;
    std::string VirtualCurrency;
    std::int64_t Price = 0;
    std::optional<std::string> StoreId;
};

// The outcome of a purchase: the items granted, or why it was refused.
struct PurchaseOutcome {
    std::vector<OwnedItem> Items;
    std::optional<Platform::BackendError> Error;
};

// The economy rules of the local backend, over the store and the published content: granting
// catalogue items to an account and buying them with virtual currency. Prices and balances
// are always the server's own; nothing the client says about them is taken on trust.
//
// Granting an item:
//   - a bundle (an item with BundledItems or BundledVirtualCurrencies) is unpacked: its items
//     are granted one by one (an id listed twice twice) and its currencies added; the bundle
//     itself is not kept;
//   - a store box (item class "BoxStoreProductData") leaves no instance: the device rolls its
//     contents and grants them itself, also for a box inside an offer;
//   - a stackable consumable the account already holds gains its UsageCount in RemainingUses
//     (character cards count this way);
//   - anything else becomes a new instance, with RemainingUses = UsageCount for consumables.
class BackendEconomy {
public:
    static constexpr const char* STORE_BOX_CLASS = "BoxStoreProductData";

    BackendEconomy(BackendStore& store, const TitleContent& content) : _store(store), _content(content) {}

    // Grants one catalogue item; the instances created or changed. Nothing for an unknown item.
    std::vector<OwnedItem> GrantItem(std::int64_t accountId, const std::optional<std::string>& catalogVersion,
                                     const std::string& itemId, std::int64_t nowMs,
                                     const std::string& unitCurrency = "", std::int64_t unitPrice = 0);

    // Checks the item, its price (the store's, else the catalogue's) in that currency and the
    // balance, then takes the price, grants the item and records the purchase: InvalidParams (unknown catalogue or
    // store), ItemNotFound, InvalidVirtualCurrency, WrongVirtualCurrency (no price in it),
    // WrongPrice (the client's price differs), InsufficientFunds. A refusal changes nothing.
    PurchaseOutcome Purchase(std::int64_t accountId, const PurchaseOrder& order, std::int64_t nowMs);

private:
    void Grant(std::int64_t accountId, const Platform::PlayFab::CatalogItem& item, std::int64_t nowMs,
               const std::string& unitCurrency, std::int64_t unitPrice, int depth,
               std::vector<OwnedItem>& granted);

    BackendStore& _store;
    const TitleContent& _content;
};

}  // namespace Tessaly::BackendSim
