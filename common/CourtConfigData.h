#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data {

// The entry fee; the normal-mode check compares Value with the coin balance.
struct CourtEntryCurrencyRequirementsConfig {
    std::string VCType;
    int Value = 0;
    TESSALY_JSON_FIELDS(VCType, Value)
};

struct CourtEntryRequirementsConfig {
    int RequiredLevel = 0;
    CourtEntryCurrencyRequirementsConfig CurrencyRequirementsConfig;
    TESSALY_JSON_FIELDS(RequiredLevel, CurrencyRequirementsConfig)
};

struct CourtXpRewardConfig {
    int XpWinValue = 0;
    int XpLoseValue = 0;
    TESSALY_JSON_FIELDS(XpWinValue, XpLoseValue)
};

struct CourtCurrencyRewardConfig {
    std::string VCType;
    int Value = 0;
    TESSALY_JSON_FIELDS(VCType, Value)
};

// A leaderboard statistic a won match feeds: "Crown", "Ring" or "Crown_Blacktop_" + court id.
struct CourtLeaderboardStatisticsConfig {
    std::string StatName;
    int Value = 0;
    TESSALY_JSON_FIELDS(StatName, Value)
};

struct CourtRewardConfig {
    CourtXpRewardConfig XpRewardConfig;
    std::vector<CourtCurrencyRewardConfig> CurrencyRewardConfigList;
    std::vector<CourtLeaderboardStatisticsConfig> LeaderboardStatisticsConfigList;
    TESSALY_JSON_FIELDS(XpRewardConfig, CurrencyRewardConfigList, LeaderboardStatisticsConfigList)
};

// One weighted entry of the boxes a won match can drop.
struct CourtBoxDropRateConfigData {
    std::string BoxId;
    int DropPercentage = 0;
    TESSALY_JSON_FIELDS(BoxId, DropPercentage)
};

// One normal-mode court.
struct CourtConfigInfoData {
    std::string Id;
    Data::CourtEntryRequirementsConfig CourtEntryRequirementsConfig;
    CourtRewardConfig RewardConfig;
    bool AllowEntryWithAd = false;
    float TrajectoryLength = 0.0f;
    float BallSpawnDuration = 0.0f;
    bool AllowReflection = false;
    bool AllowShowComingSoon = false;
    std::vector<CourtBoxDropRateConfigData> BoxDropRateList;

    bool IsPlayable() const { return !AllowShowComingSoon; }

    TESSALY_JSON_FIELDS(Id, CourtEntryRequirementsConfig, RewardConfig, AllowEntryWithAd, TrajectoryLength,
                        BallSpawnDuration, AllowReflection, AllowShowComingSoon, BoxDropRateList)
};

}  // namespace Tessaly::Swishvale::Data
