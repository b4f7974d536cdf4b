#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Rarity of a premium ball character; Default for the default characters.
enum class CharacterRarity : int { Default = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };
TESSALY_ENUM_NAMES(CharacterRarity, Default, Common, Rare, Epic, Legendary)

}  // namespace Tessaly::Swishvale::Common
