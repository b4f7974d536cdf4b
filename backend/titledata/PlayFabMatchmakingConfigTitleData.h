#pragma once

#include <string>
#include <vector>

#include "common/CourtConfigData.h"
#include "platform/json/JsonCodec.h"

// Title data "MatchmakingConfig_v2": the match lengths and the normal-mode courts. A court's
// entry requirements and rewards are the match feature's own court records.
namespace Tessaly::Swishvale::Backend {

struct PlayFabMatchConfigData {
    int MatchDuration = 0;
    int ManipulatedLevel = 0;
    int ManipulatedMatchDuration = 0;
    int TutorialMatchCount = 0;
    int TutorialMatchDuration = 0;
    TESSALY_JSON_FIELDS(MatchDuration, ManipulatedLevel, ManipulatedMatchDuration, TutorialMatchCount,
                        TutorialMatchDuration)
};

// One box a won match may drop; BoxId names a box of "BoxConfig_v4".
struct PlayFabCourtBoxDropRateConfigData {
    std::string BoxId;
    int DropPercentage = 0;
    TESSALY_JSON_FIELDS(BoxId, DropPercentage)
};

// One normal-mode court; Id is the court's number as text ("1" is the first court).
struct PlayFabCourtConfigData {
    std::string Id;
    Data::CourtEntryRequirementsConfig CourtEntryRequirementsConfig;
    Data::CourtRewardConfig RewardConfig;
    bool AllowEntryWithAd = false;
    float TrajectoryLength = 0.0f;
    float BallSpawnDuration = 0.0f;
    bool AllowReflection = false;
    bool AllowShowComingSoon = false;
    std::vector<PlayFabCourtBoxDropRateConfigData> BoxDropRateList;
    TESSALY_JSON_FIELDS(Id, CourtEntryRequirementsConfig, RewardConfig, AllowEntryWithAd, TrajectoryLength,
                        BallSpawnDuration, AllowReflection, AllowShowComingSoon, BoxDropRateList)
};

struct PlayFabMatchmakingConfigTitleData {
    PlayFabMatchConfigData MatchConfig;
    std::vector<PlayFabCourtConfigData> CourtConfigList;
    TESSALY_JSON_FIELDS(MatchConfig, CourtConfigList)
};

}  // namespace Tessaly::Swishvale::Backend
