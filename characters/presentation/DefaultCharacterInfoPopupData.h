#pragma once

#include "common/CharacterData.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Data {

// The data of "DefaultCharacterInfoPopup": the character as a copy taken when the popup was
// asked for. Its record in the Character repository changes with every reply (a level-up, a
// purchase), so the popup reads the live record by `Id`.
struct DefaultCharacterInfoPopupData : UI::KPopupData {
    Data::DefaultCharacterData DefaultCharacterData;
};

}  // namespace Tessaly::Swishvale::Data
