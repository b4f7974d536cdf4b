#pragma once

#include <vector>

#include "common/SeasonPassState.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// One tier of the player's season pass as the server keeps it; reward states travel as numbers.
struct SeasonPassTierPlayerData {
    int Id = 0;
    // Experience collected in this tier.
    int Xp = 0;
    Common::SeasonPassTierRewardState FreeRewardState = Common::SeasonPassTierRewardState::Locked;
    Common::SeasonPassTierRewardState PremiumRewardState = Common::SeasonPassTierRewardState::Locked;
    TESSALY_JSON_FIELDS(Id, Xp, FreeRewardState, PremiumRewardState)
};

// The player's season pass as the server keeps it (end of a match, the season-pass functions).
struct SeasonPassPlayerData {
    // The season's number.
    int Id = 0;
    bool IsPremium = false;
    std::vector<SeasonPassTierPlayerData> TierUserDataList;
    TESSALY_JSON_FIELDS(Id, IsPremium, TierUserDataList)
};

}  // namespace Tessaly::Swishvale::Contracts
