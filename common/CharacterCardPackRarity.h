#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Rarity of a character card pack; the names enter card-pack sprite names.
enum class CharacterCardPackRarity : int { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Draft = 4 };
TESSALY_ENUM_NAMES(CharacterCardPackRarity, Common, Rare, Epic, Legendary, Draft)

}  // namespace Tessaly::Swishvale::Common
