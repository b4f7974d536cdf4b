#pragma once

#include <string>
#include <vector>

#include "backend/titledata/PlayFabLeaderboardConfigTitleData.h"
#include "backend/titledata/PlayFabMatchmakingConfigTitleData.h"
#include "common/CourtConfigData.h"
#include "platform/json/JsonCodec.h"

// Title data "BlacktopConfig_v3": the tournament's timings (seconds), its courts with their
// environments, and its leaderboards. Read without converters: every leaderboard reward is a
// plain PlayFabLeaderboardRewardData, and a "SubType" in the text is not kept.
namespace Tessaly::Swishvale::Backend {

struct PlayFabBlacktopCourtConfigData {
    std::string Id;
    Data::CourtEntryRequirementsConfig CourtEntryRequirementsConfig;
    Data::CourtRewardConfig RewardConfig;
    float TrajectoryLength = 0.0f;
    float BallSpawnDuration = 0.0f;
    std::vector<PlayFabCourtBoxDropRateConfigData> BoxDropRateList;
    TESSALY_JSON_FIELDS(Id, CourtEntryRequirementsConfig, RewardConfig, TrajectoryLength, BallSpawnDuration,
                        BoxDropRateList)
};

// The environment of the court whose Id it shares.
struct PlayFabBlacktopCourtEnvironmentConfigData {
    std::string Id;
    std::string Name;
    bool AllowReflection = false;
    TESSALY_JSON_FIELDS(Id, Name, AllowReflection)
};

struct PlayFabBlacktopMatchmakingConfigData {
    std::vector<PlayFabBlacktopCourtConfigData> CourtConfigList;
    std::vector<PlayFabBlacktopCourtEnvironmentConfigData> CourtEnvironmentConfigDataList;
    TESSALY_JSON_FIELDS(CourtConfigList, CourtEnvironmentConfigDataList)
};

struct PlayFabBlacktopConfigTitleData {
    int UnlockLevel = 0;
    int TotalDuration = 0;
    int ActiveDuration = 0;
    int LastEntranceThreshold = 0;
    PlayFabBlacktopMatchmakingConfigData MatchmakingConfig;
    std::vector<PlayFabLeaderboardConfig> LeaderboardConfigDataList;
    TESSALY_JSON_FIELDS(UnlockLevel, TotalDuration, ActiveDuration, LastEntranceThreshold, MatchmakingConfig,
                        LeaderboardConfigDataList)
};

}  // namespace Tessaly::Swishvale::Backend
