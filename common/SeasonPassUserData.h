#pragma once

#include <memory>
#include <vector>

#include "common/SeasonPassConfigData.h"
#include "platform/json/JsonCodec.h"

// The player's season records. The links into the season's configuration are not written:
// the player repository sets them at load and at every server merge.
namespace Tessaly::Swishvale::Data {

using SeasonPassTierRewardConfigList = std::vector<std::unique_ptr<SeasonPassTierRewardConfigData>>;

// One track of one tier.
struct SeasonPassTierRewardUserData {
    SeasonPassTierRewardState State = SeasonPassTierRewardState::Locked;
    // Set by the tier views once the unlock animation has played; kept across server merges.
    bool IsUnlockAnimationPlayed = false;
    // The track's rewards in the season's configuration; none until linked.
    const SeasonPassTierRewardConfigList* ConfigDataList = nullptr;
    TESSALY_JSON_FIELDS(State, IsUnlockAnimationPlayed)
};

// The player's progress in one tier: season XP gathered inside it, from zero.
struct SeasonPassTierUserData {
    int Id = 0;
    int Xp = 0;
    SeasonPassTierRewardUserData FreeRewardUserData;
    SeasonPassTierRewardUserData PremiumRewardUserData;
    const SeasonPassTierConfigData* ConfigData = nullptr;

    // False while the tier is not linked to its configuration.
    bool IsCompleted() const { return ConfigData != nullptr && Xp >= ConfigData->TierRequiredXp; }

    TESSALY_JSON_FIELDS(Id, Xp, FreeRewardUserData, PremiumRewardUserData)
};

// The player's record of one season; the tiers in the order the backend first sent them.
struct SeasonPassUserData {
    int Id = 0;
    bool IsPremium = false;
    std::vector<SeasonPassTierUserData> TierUserDataList;
    // Recomputed at load, at every server merge and by the season pass manager's clock.
    SeasonPassState State = SeasonPassState::Inactive;
    const SeasonPassConfigData* ConfigData = nullptr;
    TESSALY_JSON_FIELDS(Id, IsPremium, TierUserDataList, State)
};

}  // namespace Tessaly::Swishvale::Data
