#pragma once

#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "LevelUpConfig_v2": the gems given on reaching a level.
namespace Tessaly::Swishvale::Backend {

struct PlayFabLevelUpGemRewardConfigData {
    int Level = 0;
    int GemRewardAmount = 0;
    TESSALY_JSON_FIELDS(Level, GemRewardAmount)
};

struct PlayFabLevelUpConfigTitleData {
    std::vector<PlayFabLevelUpGemRewardConfigData> GemRewardList;
    TESSALY_JSON_FIELDS(GemRewardList)
};

}  // namespace Tessaly::Swishvale::Backend
