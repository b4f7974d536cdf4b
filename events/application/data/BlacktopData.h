#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/BlacktopUserData.h"
#include "common/LeaderboardData.h"
#include "common/BlacktopCourtConfigData.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The Blacktop tournament courts: configuration and the player's state. Dates are UTC.
namespace Tessaly::Swishvale::Data {

struct BlacktopMatchmakingConfigData {
    // In title-data order: the order of the courts everywhere.
    std::vector<BlacktopCourtConfigData> CourtConfigDataList;
    std::vector<BlacktopCourtEnvironmentConfigData> CourtEnvironmentConfigDataList;
    TESSALY_JSON_FIELDS(CourtConfigDataList, CourtEnvironmentConfigDataList)
};

struct BlacktopConfigData {
    int UnlockLevel = 0;
    // Seconds.
    int TotalDuration = 0;
    int ActiveDuration = 0;
    int LastEntranceThreshold = 0;
    BlacktopMatchmakingConfigData MatchmakingConfigData;
    std::vector<LeaderboardConfigData> LeaderboardConfigDataList;
    TESSALY_JSON_FIELDS(UnlockLevel, TotalDuration, ActiveDuration, LastEntranceThreshold,
                        MatchmakingConfigData, LeaderboardConfigDataList)
};

// The player's Blacktop state as last received from the backend.
using BlacktopCourtData = Contracts::BlacktopCourtData;
using BlacktopEntryData = Contracts::BlacktopEntryData;
using BlacktopCourtInfoData = Contracts::BlacktopCourtInfoData;
using BlacktopUserData = Contracts::BlacktopUserData;

struct BlacktopLastTournamentRewardData {
    Platform::DateTime LastTournamentDate;
    TESSALY_JSON_FIELDS(LastTournamentDate)
};

// The content of the player repository. The configuration is found in the Blacktop config,
// never stored here.
struct BlacktopData {
    // Absent until the first backend reply has been merged.
    std::optional<BlacktopUserData> UserData;
    std::optional<Data::BlacktopLastTournamentRewardData> BlacktopLastTournamentRewardData;
    TESSALY_JSON_FIELDS(UserData, BlacktopLastTournamentRewardData)
};

}  // namespace Tessaly::Swishvale::Data
