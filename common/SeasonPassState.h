#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// Whether the player's season is running, over, or in its extra days.
enum class SeasonPassState : int { Inactive = 0, Active = 1, ExtraDuration = 2 };
TESSALY_ENUM_NAMES(SeasonPassState, Inactive, Active, ExtraDuration)

// The state of one reward of a season-pass tier.
enum class SeasonPassTierRewardState : int { Locked = 0, Claimed = 1, Claimable = 2, Active = 3 };
TESSALY_ENUM_NAMES(SeasonPassTierRewardState, Locked, Claimed, Claimable, Active)

}  // namespace Tessaly::Swishvale::Common
