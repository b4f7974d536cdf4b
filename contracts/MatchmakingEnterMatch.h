#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Enters the court the allow reply named and takes its fee, or, after a watched advert, enters
// the court without one; sent once.
struct MatchmakingEnterMatch {
    static constexpr const char* NAME = "MatchmakingAction_EnterMatch_v2";
    struct Request {
        std::string MatchType;
        std::string CourtId;
        // Entered after a watched advert: the server takes no fee, but still checks the level.
        bool WithAd = false;
        TESSALY_JSON_FIELDS(MatchType, CourtId, WithAd)
    };
    struct Reply {
        // The court entered.
        std::string CourtId;
        std::string VirtualCurrency;
        // The balance after the entry fee.
        int Balance = 0;
        TESSALY_JSON_FIELDS(CourtId, VirtualCurrency, Balance)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
