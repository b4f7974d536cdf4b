#pragma once

#include <vector>

#include "common/LevelData.h"
#include "platform/json/JsonCodec.h"

// Title data "LevelConfig": the experience needed at each listed level, and what each level
// past the last listed one adds to it.
namespace Tessaly::Swishvale::Backend {

struct PlayFabLevelConfigTitleData {
    std::vector<Data::LevelInfoData> RequiredXpPerLevel;
    int RepeatingIncreaseXp = 0;
    TESSALY_JSON_FIELDS(RequiredXpPerLevel, RepeatingIncreaseXp)
};

}  // namespace Tessaly::Swishvale::Backend
