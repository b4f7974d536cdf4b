#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Rarity of a power-up card.
enum class CardRarity : int { Common = 0, Rare = 1, Epic = 2 };
TESSALY_ENUM_NAMES(CardRarity, Common, Rare, Epic)

}  // namespace Tessaly::Swishvale::Common
