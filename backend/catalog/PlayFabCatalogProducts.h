#pragma once

#include <string>
#include <vector>

#include "platform/playfab/TitleModels.h"

namespace Tessaly::Swishvale::Backend {

// The catalogue "StoreCatalog_v1" turned into the store's products in PlayFabDataStore: one
// list per item class, the items and type of each store, and each product's price from the
// store that sells it.
class PlayFabCatalogProducts {
public:
    PlayFabCatalogProducts() = delete;

    static constexpr const char* PLAYFAB_CATALOG_NAME = "StoreCatalog_v1";

    // Replaces the nine lists by the products of the catalogue items of a known class (the
    // class compared exactly), in the order received; other items are ignored. Stores and
    // store types are emptied, ready for the store replies.
    static void Build(const std::vector<Platform::PlayFab::CatalogItem>& items);
    // Keeps a store's items and type and prices the products it sells (the first product of
    // that id across the lists, gold first); store items without a product are skipped.
    static void ApplyStore(const std::string& storeId, const Platform::PlayFab::GetStoreItemsResult& store);
};

}  // namespace Tessaly::Swishvale::Backend
