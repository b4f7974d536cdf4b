#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct SeasonPassTierRewardUserData;
}

namespace Tessaly::Swishvale::Passes {

// One track of one tier row: the track record (shared with the season record, updated in
// place by the manager), which track it is and the tier's id.
struct SeasonPassTierEntityRewardModel : Tessaly::Mvc::KModel {
    Data::SeasonPassTierRewardUserData* RewardUserData = nullptr;
    bool IsFreeReward = false;
    int Tier = 0;
};

// The one-reward container's model (the free track, or a premium track of one reward).
struct SeasonPassTierEntitySingleRewardModel : SeasonPassTierEntityRewardModel {};
// The two-reward container's model (a premium track of two rewards).
struct SeasonPassTierEntityDoubleRewardModel : SeasonPassTierEntityRewardModel {};

}  // namespace Tessaly::Swishvale::Passes
