#pragma once

#include "common/SeasonPassConfigData.h"
#include "framework/core/KBehaviourData.h"

// The records the four reward widgets of a tier's track show: the reward's config and which
// side of the widget is drawn (the bottom look, or the top one of a two-reward container).
namespace Tessaly::Swishvale::Passes {

struct SeasonPassTierRewardUIData : Core::Behaviours::KBehaviourData {
    bool IsBottomSided = false;
};

struct SeasonPassTierGemRewardUIData : SeasonPassTierRewardUIData {
    const Data::SeasonPassTierGemRewardConfigData* GemRewardData = nullptr;
};

struct SeasonPassTierGoldRewardUIData : SeasonPassTierRewardUIData {
    const Data::SeasonPassTierGoldRewardConfigData* GoldRewardData = nullptr;
};

struct SeasonPassTierCardRewardUIData : SeasonPassTierRewardUIData {
    const Data::SeasonPassTierCardRewardConfigData* CardRewardData = nullptr;
};

struct SeasonPassTierBoxRewardUIData : SeasonPassTierRewardUIData {
    const Data::SeasonPassTierBoxRewardConfigData* BoxRewardData = nullptr;
};

}  // namespace Tessaly::Swishvale::Passes
