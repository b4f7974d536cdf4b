#pragma once

#include <vector>

#include "boxes/application/data/BoxData.h"
#include "common/KStoreProductData.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Store {

// The boxes the box screen sells, in the catalogue's store order.
struct StoreMenuScreenBoxUIData : Core::Behaviours::KBehaviourData {
    std::vector<Backend::BoxStoreProductData> ProductList;
};

// One box card's product.
struct StoreMenuProductPackBoxUIData : Core::Behaviours::KBehaviourData {
    Backend::BoxStoreProductData ProductData;
};

// The free-box card's period (UTC) as the box manager held it when the card was made; the
// card reads the manager's period again at every refresh.
struct StoreMenuProductPackFreeBoxUIData : Core::Behaviours::KBehaviourData {
    Data::FreeBoxData ProductData;
};

}  // namespace Tessaly::Swishvale::Store
