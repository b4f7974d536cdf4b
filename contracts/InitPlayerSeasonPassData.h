#pragma once

#include <optional>

#include "contracts/NoParameters.h"
#include "contracts/SeasonPassPlayerData.h"
#include "contracts/SeasonPassUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Reads or starts the player's season pass; timed.
struct InitPlayerSeasonPassData {
    static constexpr const char* NAME = "SeasonPass_InitPlayerData_v4";
    using Request = NoParameters;
    struct Reply {
        std::optional<SeasonPassPlayerData> SeasonPassUserData;
        // The server started a new season with this request.
        bool DidReset = false;
        TESSALY_JSON_FIELDS(SeasonPassUserData, DidReset)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
