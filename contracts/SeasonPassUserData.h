#pragma once

#include <vector>

#include "common/SeasonPassState.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// One track of one tier. Its rewards are found in the season's config by the tier's Id.
struct SeasonPassTierRewardUserData {
    Common::SeasonPassTierRewardState State = Common::SeasonPassTierRewardState::Locked;
    // Kept across server merges.
    bool IsUnlockAnimationPlayed = false;
    TESSALY_JSON_FIELDS(State, IsUnlockAnimationPlayed)
};

// The player's progress in one tier; season XP gathered inside it, from zero.
struct SeasonPassTierUserData {
    int Id = 0;
    int Xp = 0;
    SeasonPassTierRewardUserData FreeRewardUserData;
    SeasonPassTierRewardUserData PremiumRewardUserData;
    TESSALY_JSON_FIELDS(Id, Xp, FreeRewardUserData, PremiumRewardUserData)
};

// The player's record of one season, as the device keeps it and the experience function
// answers it; its config is found by Id.
struct SeasonPassUserData {
    int Id = 0;
    bool IsPremium = false;
    std::vector<SeasonPassTierUserData> TierUserDataList;
    // Recomputed at load, at every server merge and by the manager's timer.
    Common::SeasonPassState State = Common::SeasonPassState::Inactive;
    TESSALY_JSON_FIELDS(Id, IsPremium, TierUserDataList, State)
};

}  // namespace Tessaly::Swishvale::Contracts
