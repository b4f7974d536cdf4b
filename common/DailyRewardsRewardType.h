#pragma once

#include "platform/json/EnumNames.h"

// The daily login calendar's reward kinds, shared by its title-data format and its
// configuration records.
namespace Tessaly::Swishvale::Data {

enum class DailyRewardsDayRewardType : int { VC = 0, Box = 1, CharacterCardPack = 2 };
TESSALY_ENUM_NAMES(DailyRewardsDayRewardType, VC, Box, CharacterCardPack)

// The names equal the currency codes "GM" and "GO".
enum class DailyRewardsCurrencyRewardType : int { GM = 0, GO = 1 };
TESSALY_ENUM_NAMES(DailyRewardsCurrencyRewardType, GM, GO)

}  // namespace Tessaly::Swishvale::Data
