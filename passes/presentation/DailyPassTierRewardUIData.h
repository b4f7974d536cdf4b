#pragma once

#include "framework/core/KBehaviourData.h"
#include "lobby/application/data/DailyPassConfigData.h"

// The records of a tier row's reward widget and of the gem, gold and box widgets it makes.
namespace Tessaly::Swishvale::Data {

struct DailyPassTierRewardUIData : Tessaly::Core::Behaviours::KBehaviourData {
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    // Owned by the daily pass config.
    const DailyPassTierRewardConfigData* RewardData = nullptr;
    DailyPassTierRewardState State = DailyPassTierRewardState::Locked;
    // The tier's Id.
    int Tier = 0;
};

struct DailyPassTierGemRewardUIData : Tessaly::Core::Behaviours::KBehaviourData {
    DailyPassTierGemRewardConfigData GemRewardData;
};
struct DailyPassTierGoldRewardUIData : Tessaly::Core::Behaviours::KBehaviourData {
    DailyPassTierGoldRewardConfigData GoldRewardData;
};
struct DailyPassTierBoxRewardUIData : Tessaly::Core::Behaviours::KBehaviourData {
    DailyPassTierBoxRewardConfigData BoxRewardData;
};

}  // namespace Tessaly::Swishvale::Data
