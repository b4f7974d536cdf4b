#pragma once

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data {

// The player's level and the XP gathered within it.
struct PlayerLevelData {
    int Level = 0;
    int Xp = 0;
    TESSALY_JSON_FIELDS(Level, Xp)
};

// One row of the XP table: the XP needed within `Level` to reach the next level.
struct LevelInfoData {
    int Level = 0;
    int TargetXp = 0;
    TESSALY_JSON_FIELDS(Level, TargetXp)
};

// The XP added to the target for each level beyond the last table row.
struct LevelInfoConfigData {
    int RepeatingIncreaseXp = 0;
    TESSALY_JSON_FIELDS(RepeatingIncreaseXp)
};

// The gems granted on reaching `Level`.
struct LevelUpGemRewardConfigData {
    int Level = 0;
    int GemRewardAmount = 0;
    TESSALY_JSON_FIELDS(Level, GemRewardAmount)
};

}  // namespace Tessaly::Swishvale::Data
