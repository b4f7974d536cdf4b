#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/LeaderboardType.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// Leaderboards and their reward tables.
namespace Tessaly::Swishvale::Data {

// One row of a leaderboard.
struct LeaderboardEntryData {
    std::string DisplayName;
    std::string PlayFabId;
    // 0-based; the placement shown and rewarded is Position + 1.
    int Position = 0;
    int StatValue = 0;
    std::string CharacterId;
    int OldPosition = 0;
    int OldStatValue = 0;
    TESSALY_JSON_FIELDS(DisplayName, PlayFabId, Position, StatValue, CharacterId, OldPosition, OldStatValue)
};

// An inclusive range of 1-based placements.
struct LeaderboardRewardStandingData {
    int Min = 0;
    int Max = 0;
    TESSALY_JSON_FIELDS(Min, Max)
};

// One row of a reward table.
struct LeaderboardRewardData {
    virtual ~LeaderboardRewardData() = default;
    // "Currency" for every row built from the leaderboard config.
    std::string Type;
    // For a currency reward, the currency code.
    std::string SubType;
    int Amount = 0;
    LeaderboardRewardStandingData Standing;
    TESSALY_JSON_FIELDS(Type, SubType, Amount, Standing)
};

// The row kind built for a title-data reward of Type "Currency".
struct LeaderboardCurrencyRewardData : LeaderboardRewardData {
    TESSALY_JSON_FIELDS_WITH_BASE(LeaderboardRewardData)
};

// Rows in configuration order; every lookup takes the first matching row.
struct LeaderboardRewardTableData {
    std::vector<std::unique_ptr<LeaderboardRewardData>> RewardDataList;
    TESSALY_JSON_FIELDS(RewardDataList)
};

struct LeaderboardConfigData {
    std::string LeaderboardName;
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    LeaderboardRewardTableData RewardTableData;
    TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardType, RewardTableData)
};

// One leaderboard; its config is found in the leaderboard config by LeaderboardName.
struct LeaderboardData {
    // The backend statistic name.
    std::string LeaderboardName;
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    std::vector<LeaderboardEntryData> LeaderboardEntryDataList;
    std::vector<LeaderboardEntryData> LeaderboardAroundPlayerEntryDataList;
    // Empty when the backend reported none.
    std::optional<Platform::DateTime> NextResetDate;
    // The statistic's period counter.
    int Version = 0;
    // UTC.
    Platform::DateTime LastUpdateDate;
    TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardType, LeaderboardEntryDataList,
                        LeaderboardAroundPlayerEntryDataList, NextResetDate, Version, LastUpdateDate)
};

}  // namespace Tessaly::Swishvale::Data
