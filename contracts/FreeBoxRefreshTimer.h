#pragma once

#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Contracts {

// Starts the next free-box period; timed, by the box manager.
struct FreeBoxRefreshTimer {
    static constexpr const char* NAME = "FreeBoxAction_RefreshTimer_v2";
    using Request = NoParameters;
    struct Reply {
        // The refresh was accepted.
        bool IsSuccess = false;
        // The new free-box period.
        Platform::DateTime StartDate;
        Platform::DateTime EndDate;
        TESSALY_JSON_FIELDS(IsSuccess, StartDate, EndDate)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
