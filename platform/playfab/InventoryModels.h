#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/CommonModels.h"

// The player's inventory, virtual-currency balances and purchases with virtual currency.
namespace Tessaly::Platform::PlayFab {

// One item the player owns. Stackable consumables (character cards) count in RemainingUses;
// CustomData is what the server's functions wrote on the item (key to text).
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::optional<std::string> ItemClass;
    std::optional<std::string> CatalogVersion;
    std::optional<std::string> DisplayName;
    std::optional<DateTime> PurchaseDate;
    std::optional<DateTime> Expiration;
    std::optional<int> RemainingUses;
    std::optional<int> UsesIncrementedBy;
    std::optional<std::string> UnitCurrency;
    std::uint32_t UnitPrice = 0;
    std::optional<std::string> BundleParent;
    std::optional<std::map<std::string, std::string>> CustomData;

    TESSALY_JSON_FIELDS(ItemId, ItemInstanceId, ItemClass, CatalogVersion, DisplayName, PurchaseDate,
                        Expiration, RemainingUses, UsesIncrementedBy, UnitCurrency, UnitPrice, BundleParent,
                        CustomData)
};

struct GetUserInventoryRequest : RequestBase {
    TESSALY_JSON_FIELDS()
};

// VirtualCurrency: currency code ("GO", "GM") to balance.
struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, int> VirtualCurrency;

    TESSALY_JSON_FIELDS(Inventory, VirtualCurrency)
};

// Buys one catalogue item with virtual currency. Price is what the client believes the item
// costs; the backend refuses a price that differs from its own.
struct PurchaseItemRequest : RequestBase {
    std::optional<std::string> CatalogVersion;
    std::string ItemId;
    std::string VirtualCurrency;
    int Price = 0;
    std::optional<std::string> StoreId;

    TESSALY_JSON_FIELDS(CatalogVersion, ItemId, VirtualCurrency, Price, StoreId)
};

// The items the purchase granted.
struct PurchaseItemResult {
    std::vector<ItemInstance> Items;

    TESSALY_JSON_FIELDS(Items)
};

}  // namespace Tessaly::Platform::PlayFab
