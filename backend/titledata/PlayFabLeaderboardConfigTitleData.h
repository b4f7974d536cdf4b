#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/LeaderboardType.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"

// Title data "LeaderboardConfig": the leaderboards and their reward tables by standing. The
// same leaderboard record lists the Blacktop leaderboards inside "BlacktopConfig_v3", which is
// read without the reward converter.
namespace Tessaly::Swishvale::Backend {

// The kinds of leaderboard reward; a reward's "Type" names one.
struct PlayFabLeaderboardRewardType {
    static constexpr const char* Currency = "Currency";
};

// An inclusive range of 1-based placements.
struct PlayFabLeaderboardRewardStandingData {
    int Min = 0;
    int Max = 0;
    TESSALY_JSON_FIELDS(Min, Max)
};

struct PlayFabLeaderboardRewardData {
    virtual ~PlayFabLeaderboardRewardData() = default;
    std::string Type;
    int Amount = 0;
    PlayFabLeaderboardRewardStandingData Standing;
    TESSALY_JSON_FIELDS(Type, Amount, Standing)
};

// A reward of "Type" "Currency"; SubType is the currency code ("GO", "GM").
struct PlayFabLeaderboardCurrencyRewardData : PlayFabLeaderboardRewardData {
    std::string SubType;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabLeaderboardRewardData, SubType)
};

struct PlayFabLeaderboardRewardTableConfigData {
    std::vector<std::unique_ptr<PlayFabLeaderboardRewardData>> RewardList;
    TESSALY_JSON_FIELDS(RewardList)
};

struct PlayFabLeaderboardConfig {
    // The backend statistic name.
    std::string LeaderboardName;
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    PlayFabLeaderboardRewardTableConfigData RewardTableConfig;
    TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardType, RewardTableConfig)
};

struct PlayFabLeaderboardConfigTitleData {
    std::vector<PlayFabLeaderboardConfig> LeaderboardConfigList;
    TESSALY_JSON_FIELDS(LeaderboardConfigList)
};

// Rewards by their "Type": "Currency" reads the currency reward with its SubType; any other
// kind reads as the plain reward.
inline void AddLeaderboardRewardConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    settings.AddSubTypeConverter<PlayFabLeaderboardRewardData>("Type")
        .Register<PlayFabLeaderboardCurrencyRewardData>(std::string(PlayFabLeaderboardRewardType::Currency));
}

}  // namespace Tessaly::Swishvale::Backend
