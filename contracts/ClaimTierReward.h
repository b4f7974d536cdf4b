#pragma once

#include <optional>

#include "contracts/SeasonPassPlayerData.h"
#include "contracts/SeasonPassUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Claims a season-pass tier reward; timed.
struct ClaimTierReward {
    static constexpr const char* NAME = "SeasonPass_ClaimTierReward_v4";
    // The premium reward of the tier when IsPremium, else its free one.
    struct Request {
        int TierId = 0;
        bool IsPremium = false;
        TESSALY_JSON_FIELDS(TierId, IsPremium)
    };
    struct Reply {
        std::optional<SeasonPassPlayerData> SeasonPassUserData;
        // The season was reset: the claim counts as failed.
        bool DidReset = false;
        // The tier claimed.
        int TierId = 0;
        // The premium reward was claimed.
        bool IsPremium = false;
        TESSALY_JSON_FIELDS(SeasonPassUserData, DidReset, TierId, IsPremium)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
