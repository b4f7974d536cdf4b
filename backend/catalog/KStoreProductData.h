#pragma once

#include <map>
#include <string>
#include <vector>

// The store framework's product records, as the catalogue fills them. They belong to the
// store feature; until it brings its own they live beside the catalogue that makes them.
namespace Tessaly::Swishvale::Infrastructure::Backend {

// What a product grants, compared by the purchase fulfilment ("Box" grants box contents).
struct ProductItemType {
    static constexpr const char* Gold = "Gold";
    static constexpr const char* Gem = "Gem";
    static constexpr const char* Box = "Box";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* SeasonPass = "SeasonPass";
    static constexpr const char* NoAds = "NoAds";
    static constexpr const char* CharacterCard = "CharacterCard";
    static constexpr const char* CharacterCardPack = "CharacterCardPack";
    static constexpr const char* Ball = "Ball";
};

struct KStoreProductData {
    virtual ~KStoreProductData() = default;
    std::string ProductId;
    // The platform store's product kind: 0 consumable, 1 non-consumable, 2 subscription.
    int ProductType = 0;
    // "RM" real money, "GM" gems, "GO" coins.
    std::string ProductPurchaseType;
    std::string Name;
    std::string Description;
    std::vector<std::string> Tags;
    int Price = 0;
    std::string LocalizedPrice;
    double LocalizedPriceDecimal = 0.0;
    std::string ISOCurrencyCode;
    std::string ProductItemType;
};

struct GoldStoreProductData : KStoreProductData {
    int Amount = 0;
};
struct GemStoreProductData : KStoreProductData {
    int Amount = 0;
};
struct OfferStoreProductData : KStoreProductData {
    std::map<std::string, int> Items;
    std::map<std::string, int> VCItems;
};
struct BoxStoreProductData : KStoreProductData {};
struct SeasonPassStoreProductData : KStoreProductData {};
struct NoAdsStoreProductData : KStoreProductData {};
struct CharacterCardStoreProductData : KStoreProductData {};
struct CharacterCardPackStoreProductData : KStoreProductData {};
struct BallStoreProductData : KStoreProductData {};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
