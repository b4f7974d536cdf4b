#pragma once

#include <vector>

#include "common/KStoreProductData.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Store {

// The gem packs the gem screen sells, ascending by amount as the catalogue lists them.
struct StoreMenuScreenGemUIData : Core::Behaviours::KBehaviourData {
    std::vector<Backend::GemStoreProductData> ProductList;
};

// The gold packs the gold screen sells, ascending by amount.
struct StoreMenuScreenGoldUIData : Core::Behaviours::KBehaviourData {
    std::vector<Backend::GoldStoreProductData> ProductList;
};

}  // namespace Tessaly::Swishvale::Store
