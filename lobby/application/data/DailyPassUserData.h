#pragma once

#include <vector>

#include "lobby/application/data/DailyPassConfigData.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The player's records of the daily passes.
namespace Tessaly::Swishvale::Data {

struct DailyPassTierUserData {
    int Id = 0;
    // Points gathered inside this tier.
    int Value = 0;
    bool IsCompleted = false;
    bool IsRewardClaimed = false;
    TESSALY_JSON_FIELDS(Id, Value, IsCompleted, IsRewardClaimed)
};

// The player's record of one pass.
struct DailyPassUserData {
    // The cycle number (1 for the first cycle after registering; 0 when never assigned).
    int Id = 0;
    Data::DailyPassType DailyPassType = Data::DailyPassType::WorldTour;
    std::vector<DailyPassTierUserData> TierUserDataList;
    // Recomputed at every initialisation; Inactive right after load.
    DailyPassState State = DailyPassState::Inactive;
    // Device local clock.
    Platform::DateTime EndDate;
    // The smallest date-time until the first window was computed.
    Platform::DateTime InitialDate;
    // The pass's configuration, owned by the config repository; not stored, linked at every load.
    const DailyPassConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS(Id, DailyPassType, TierUserDataList, State, EndDate, InitialDate)
};

struct DailyPassData {
    std::vector<DailyPassUserData> UserDataList;
    TESSALY_JSON_FIELDS(UserDataList)
};

}  // namespace Tessaly::Swishvale::Data
