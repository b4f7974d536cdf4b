#pragma once

#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Contracts {

// Starts the first free-box period at launch; sent once.
struct FreeBoxInitialize {
    static constexpr const char* NAME = "FreeBoxAction_Initialize_v2";
    using Request = NoParameters;
    struct Reply {
        // The first free-box period.
        Platform::DateTime StartDate;
        Platform::DateTime EndDate;
        TESSALY_JSON_FIELDS(StartDate, EndDate)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
