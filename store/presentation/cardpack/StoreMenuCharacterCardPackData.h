#pragma once

#include <vector>

#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "common/KStoreProductData.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Store {

// The character card packs of the catalogue, in store order; only the enabled ones get a card.
struct StoreMenuScreenCharacterCardPackUIData : Core::Behaviours::KBehaviourData {
    std::vector<Backend::CharacterCardPackStoreProductData> ProductList;
};

// One card-pack card: the product and its pack configuration.
struct StoreMenuProductPackCharacterUIData : Core::Behaviours::KBehaviourData {
    Backend::CharacterCardPackStoreProductData ProductData;
    Data::CharacterCardPackConfigData ConfigData;
};

}  // namespace Tessaly::Swishvale::Store
