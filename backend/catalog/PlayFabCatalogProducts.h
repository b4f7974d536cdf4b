#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backend/catalog/KStoreProductData.h"
#include "platform/playfab/TitleModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The catalogue "StoreCatalog_v1" turned into the store's products: one list per item class,
// the items and type of each store, and each product's price from the store that sells it.
// The backend data store takes these lists; until it is in the tree this holder keeps them.
class PlayFabCatalogProducts {
public:
    static constexpr const char* PLAYFAB_CATALOG_NAME = "StoreCatalog_v1";
    // The nine stores, in the order they are asked for.
    static const std::vector<std::string>& StoreIds();

    // Replaces the nine lists by the products of the catalogue items of a known class, in the
    // order received; items of any other class are ignored. Stores and store types are
    // emptied, ready for the store replies.
    void Build(const std::vector<Platform::PlayFab::CatalogItem>& items);
    // Keeps a store's items and type and prices the products it sells (the first product of
    // that id across the lists, gold first); store items without a product are skipped.
    void ApplyStore(const Platform::PlayFab::GetStoreItemsResult& store);

    // A product by id, across all nine lists; null when none has it.
    KStoreProductData* Find(std::string_view productId);

    std::vector<GoldStoreProductData> GoldProducts;
    std::vector<GemStoreProductData> GemProducts;
    std::vector<BoxStoreProductData> BoxProducts;
    std::vector<OfferStoreProductData> OfferProducts;
    std::vector<SeasonPassStoreProductData> SeasonPassProducts;
    std::vector<NoAdsStoreProductData> NoAdsProducts;
    std::vector<CharacterCardStoreProductData> CharacterCardProducts;
    std::vector<CharacterCardPackStoreProductData> CharacterCardPackProducts;
    std::vector<BallStoreProductData> BallProducts;
    std::map<std::string, std::vector<Platform::PlayFab::StoreItem>> Stores;
    std::map<std::string, std::string> StoreTypes;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
