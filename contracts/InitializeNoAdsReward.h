#pragma once

#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Contracts {

// Sets up the free no-ads reward; timed, at every launch.
struct InitializeNoAdsReward {
    static constexpr const char* NAME = "NoAdsReward_Initialize";
    using Request = NoParameters;
    struct Reply {
        // The free no-ads period has been given.
        bool NoAdsRewardGiven = false;
        Platform::DateTime StartDate;
        Platform::DateTime EndDate;
        TESSALY_JSON_FIELDS(NoAdsRewardGiven, StartDate, EndDate)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
