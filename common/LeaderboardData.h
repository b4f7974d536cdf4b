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

// One leaderboard of the current or of the previous period.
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
    // UTC: the last merge of an answer.
    Platform::DateTime LastUpdateDate;
    // The configuration of this leaderboard, owned by the leaderboard config and attached at
    // launch; none for a leaderboard that first came through an answer. Never written.
    const Data::LeaderboardConfigData* LeaderboardConfigData = nullptr;

    // The logged-in player's row: from the top list, else from the rows around the player;
    // none when neither holds it.
    LeaderboardEntryData* GetPlayerLeaderboardEntryData();
    const LeaderboardEntryData* GetPlayerLeaderboardEntryData() const;
    // The same for the given backend id (ordinal comparison).
    const LeaderboardEntryData* GetPlayerLeaderboardEntryData(const std::string& playFabId) const;
    LeaderboardEntryData* GetPlayerLeaderboardEntryData(const std::string& playFabId);

    TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardType, LeaderboardEntryDataList,
                        LeaderboardAroundPlayerEntryDataList, NextResetDate, Version, LastUpdateDate)
};

}  // namespace Tessaly::Swishvale::Data
