#pragma once

#include "common/KStoreProductData.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Store {

// Where a pack card was made; every maker leaves it at Store and the card does not read it.
enum class StoreMenuProductItemInitPlace : int { Store = 0, GetMorePopup = 1 };

// What a gem pack card shows: one gem pack of the catalogue.
struct StoreMenuProductPackGemUIData : Core::Behaviours::KBehaviourData {
    Backend::GemStoreProductData ProductData;
    Store::StoreMenuProductItemInitPlace StoreMenuProductItemInitPlace =
        Store::StoreMenuProductItemInitPlace::Store;
};

// What a gold pack card shows: one gold pack of the catalogue.
struct StoreMenuProductPackGoldUIData : Core::Behaviours::KBehaviourData {
    Backend::GoldStoreProductData ProductData;
};

}  // namespace Tessaly::Swishvale::Store
