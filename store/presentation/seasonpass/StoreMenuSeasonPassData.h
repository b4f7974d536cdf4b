#pragma once

#include <vector>

#include "common/KStoreProductData.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Store {

// The premium season pass products the season pass screen sells, as the catalogue lists them.
struct StoreMenuScreenSeasonPassUIData : Core::Behaviours::KBehaviourData {
    std::vector<Backend::SeasonPassStoreProductData> ProductList;
};

// What a season pass card shows: one season pass product of the catalogue.
struct StoreMenuProductPackSeasonPassUIData : Core::Behaviours::KBehaviourData {
    Backend::SeasonPassStoreProductData ProductData;
};

}  // namespace Tessaly::Swishvale::Store
