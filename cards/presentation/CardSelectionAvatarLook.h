#pragma once

#include <string>

#include "common/CharacterPeriod.h"
#include "common/CharacterRarity.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Cards {

// What the card selection's opponent avatar shows of a character: its config's name, the
// period card and the rarity. A default character shows the Default period and rarity; a
// premium one its active period, but at least Rookie, and its premium config's rarity.
struct CardSelectionAvatarLook {
    std::string AvatarName;
    Common::CharacterPeriod Period = Common::CharacterPeriod::Default;
    Common::CharacterRarity Rarity = Common::CharacterRarity::Default;

    // The name stays empty while the character configs hold none for the character.
    static CardSelectionAvatarLook Of(const Data::CharacterData& character);
};

}  // namespace Tessaly::Swishvale::Cards
