#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Rarity of a box configuration.
enum class BoxRarity : int { Common = 0, Rare = 1, Epic = 2, Special = 3, Legendary = 4 };
TESSALY_ENUM_NAMES(BoxRarity, Common, Rare, Epic, Special, Legendary)

}  // namespace Tessaly::Swishvale::Common
