#pragma once

#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackRewardContent.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "CharacterCardPackPopup": what the opened pack gave (already applied to the
// player's characters) and the pack's configuration, of which the popup reads only `Rarity`.
struct CharacterCardPackPopupData : UI::KPopupData {
    Data::CharacterCardPackRewardContent CharacterCardPackRewardContent;
    Data::CharacterCardPackConfigData CharacterCardPackConfigData;
};

}  // namespace Tessaly::Swishvale::Data
