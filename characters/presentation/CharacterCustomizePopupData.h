#pragma once

#include "common/CharacterConfigData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "CharacterCustomizePopup": the configuration of the character the balls are
// shown on, the equipped one.
struct CharacterCustomizePopupData : UI::KPopupData {
    Data::CharacterConfigData CharacterConfigData;
};

}  // namespace Tessaly::Swishvale::Data
