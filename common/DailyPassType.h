#pragma once

#include "platform/json/EnumNames.h"

// The daily passes' kinds and reward kinds, shared by their title-data format and their
// configuration records.
namespace Tessaly::Swishvale::Data {

enum class DailyPassType : int { WorldTour = 0, CasinoRoyale = 1, GOAT = 2 };
TESSALY_ENUM_NAMES(DailyPassType, WorldTour, CasinoRoyale, GOAT)

enum class DailyPassTierRewardType : int { GM = 0, GO = 1, Box = 2 };
TESSALY_ENUM_NAMES(DailyPassTierRewardType, GM, GO, Box)

}  // namespace Tessaly::Swishvale::Data
