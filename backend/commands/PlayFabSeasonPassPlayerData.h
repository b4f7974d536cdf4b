#pragma once

#include <vector>

#include "passes/application/data/SeasonPassConfigData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// One tier of the player's season pass as the server keeps it; reward states travel as numbers.
struct PlayFabSeasonPassTierPlayerData {
    int Id = 0;
    // Experience collected in this tier.
    int Xp = 0;
    Data::SeasonPassTierRewardState FreeRewardState = Data::SeasonPassTierRewardState::Locked;
    Data::SeasonPassTierRewardState PremiumRewardState = Data::SeasonPassTierRewardState::Locked;

    TESSALY_JSON_FIELDS(Id, Xp, FreeRewardState, PremiumRewardState)
};

// The player's season pass as the server keeps it (end of a match, the season-pass commands).
struct PlayFabSeasonPassPlayerData {
    // The season's number.
    int Id = 0;
    bool IsPremium = false;
    std::vector<PlayFabSeasonPassTierPlayerData> TierUserDataList;

    TESSALY_JSON_FIELDS(Id, IsPremium, TierUserDataList)
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
