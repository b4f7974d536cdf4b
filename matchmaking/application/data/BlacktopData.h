#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/BlacktopCourtConfigData.h"
#include "common/LeaderboardData.h"
#include "contracts/BlacktopUserData.h"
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

// The content of the player repository.
struct BlacktopData {
    // Absent until the first backend reply has been merged.
    std::optional<BlacktopUserData> UserData;
    // The config repository's record, linked again at every load; never saved, never written
    // through. Null until the repository has loaded.
    const BlacktopConfigData* ConfigData = nullptr;
    // Absent in a file that never held it: reads as the minimum date.
    std::optional<Data::BlacktopLastTournamentRewardData> BlacktopLastTournamentRewardData;
    TESSALY_JSON_FIELDS(UserData, BlacktopLastTournamentRewardData)

    // The date the last-tournament popup was shown for; the minimum date without a record.
    Platform::DateTime LastTournamentDate() const {
        return BlacktopLastTournamentRewardData ? BlacktopLastTournamentRewardData->LastTournamentDate
                                                : Platform::DateTime::MinValue();
    }
};

}  // namespace Tessaly::Swishvale::Data
