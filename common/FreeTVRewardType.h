#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {

// The kinds of Free TV reward; not the order of the backend's reward-type codes.
enum class FreeTVRewardType : int { Gold = 0, Gem = 1, Card = 2, Box = 3, CharacterCardPack = 4 };
TESSALY_ENUM_NAMES(FreeTVRewardType, Gold, Gem, Card, Box, CharacterCardPack)

}  // namespace Tessaly::Swishvale::Data
