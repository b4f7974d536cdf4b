#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/numeric/Decimal.h"

namespace Tessaly::Swishvale::Backend {

// The platform store's kind of product.
enum class KStoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product of the store as the catalogue describes it. The catalogue module fills every
// field; nothing is set on construction beyond the zero values.
struct KStoreProductData {
    virtual ~KStoreProductData() = default;

    // The catalogue item id.
    std::string ProductId;
    KStoreProductType ProductType = KStoreProductType::Consumable;
    // Currency the product is bought with: "RM" real money, "GM" gems, "GO" coins.
    std::string ProductPurchaseType;
    std::string Name;
    std::string Description;
    std::vector<std::string> Tags;
    // In the purchase currency (cents for real money).
    int Price = 0;
    std::string LocalizedPrice;
    // The platform store's price as a number (real-money products only), exact as the
    // platform gives it: the revenue reported for a purchase.
    Platform::Decimal LocalizedPriceDecimal;
    std::string ISOCurrencyCode;
    // One of the ProductItemType texts.
    std::string ProductItemType;

    // The price as the store shows it: the currency code, one blank, the localized price
    // ("USD 4.99"; " 150" for a product without a code).
    std::string GetLocalizedPriceString() const { return ISOCurrencyCode + " " + LocalizedPrice; }
};

// Coins granted by a coin pack.
struct GoldStoreProductData : KStoreProductData {
    int Amount = 0;
};

// Gems granted by a gem pack.
struct GemStoreProductData : KStoreProductData {
    int Amount = 0;
};

// An offer: items by id with their counts, in the order the catalogue's bundle first names
// each id (the popups title them in that order), and currencies by code with their amounts
// (the catalogue gives those as an object, which has no order).
struct OfferStoreProductData : KStoreProductData {
    using ItemList = std::vector<std::pair<std::string, int>>;

    ItemList Items;
    std::map<std::string, int> VCItems;

    // Counts one more of `itemId`: its entry grows, or a new entry goes last.
    void AddItem(const std::string& itemId) {
        for (auto& [id, count] : Items) {
            if (id == itemId) {
                ++count;
                return;
            }
        }
        Items.emplace_back(itemId, 1);
    }

    // The amount of that currency the offer grants, when it grants it.
    std::optional<int> Grant(std::string_view code) const {
        const auto it = VCItems.find(std::string(code));
        if (it == VCItems.end()) return std::nullopt;
        return it->second;
    }
};

struct BoxStoreProductData : KStoreProductData {};
struct SeasonPassStoreProductData : KStoreProductData {};
struct NoAdsStoreProductData : KStoreProductData {};
struct CharacterCardStoreProductData : KStoreProductData {};
struct CharacterCardPackStoreProductData : KStoreProductData {};
struct BallStoreProductData : KStoreProductData {};

}  // namespace Tessaly::Swishvale::Backend
