#pragma once

#include "common/CharacterData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "PremiumCharacterInfoPopup": the character as a copy taken when the popup was
// asked for; the popup reads the live record by `Id`, which every reply may change.
struct PremiumCharacterInfoPopupData : UI::KPopupData {
    Data::PremiumCharacterData PremiumCharacterData;
};

}  // namespace Tessaly::Swishvale::Data
