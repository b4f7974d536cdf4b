#pragma once

#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "common/KStoreProductData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "CharacterCardPackInfoPopup": the pack's store product and its configuration.
struct CharacterCardPackInfoPopupData : UI::KPopupData {
    Backend::CharacterCardPackStoreProductData ProductData;
    Data::CharacterCardPackConfigData ConfigData;
};

}  // namespace Tessaly::Swishvale::Data
