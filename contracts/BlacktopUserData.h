#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The player's Blacktop tournament state as the server answers it. Dates are UTC.
namespace Tessaly::Swishvale::Contracts {

// The player's tournament on one court.
struct BlacktopCourtData {
    std::string CourtId;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    bool IsActive = false;
    int WinCount = 0;
    int LoseCount = 0;
    // 0-based position on the court's leaderboard.
    int Rank = 0;
    TESSALY_JSON_FIELDS(CourtId, StartDate, EndDate, IsActive, WinCount, LoseCount, Rank)
};

struct BlacktopEntryData {
    std::vector<BlacktopCourtData> CourtDataList;
    TESSALY_JSON_FIELDS(CourtDataList)
};

struct BlacktopCourtInfoData {
    std::string CourtId;
    int OnlinePeopleCount = 0;
    TESSALY_JSON_FIELDS(CourtId, OnlinePeopleCount)
};

struct BlacktopUserData {
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    BlacktopEntryData CurrentBlacktopData;
    BlacktopEntryData PreviousBlacktopData;
    std::vector<BlacktopCourtInfoData> BlacktopCourtInfoDataList;
    TESSALY_JSON_FIELDS(StartDate, EndDate, CurrentBlacktopData, PreviousBlacktopData,
                        BlacktopCourtInfoDataList)
};

}  // namespace Tessaly::Swishvale::Contracts
