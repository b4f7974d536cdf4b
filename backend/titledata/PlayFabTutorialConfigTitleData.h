#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "TutorialConfig": the tutorial's currency rewards and its scene's shot rewards.
namespace Tessaly::Swishvale::Backend {

struct PlayFabTutorialCurrencyRewardData {
    std::string VCType;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VCType, Amount)
};

struct PlayFabSceneTutorialScoreRewardData {
    PlayFabTutorialCurrencyRewardData CleanShotRewardData;
    // Keyed by ball value name: "OnePt", "TwoPts", "ThreePts".
    std::map<std::string, PlayFabTutorialCurrencyRewardData> BallPointRewardData;
    TESSALY_JSON_FIELDS(CleanShotRewardData, BallPointRewardData)
};

struct PlayFabTutorialConfigTitleData {
    std::vector<PlayFabTutorialCurrencyRewardData> CurrencyRewardDataList;
    PlayFabSceneTutorialScoreRewardData SceneTutorialScoreRewardData;
    TESSALY_JSON_FIELDS(CurrencyRewardDataList, SceneTutorialScoreRewardData)
};

}  // namespace Tessaly::Swishvale::Backend
