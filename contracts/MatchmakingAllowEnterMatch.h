#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Asks whether a normal-mode court may be entered; sent once by the normal-mode matchmaking.
struct MatchmakingAllowEnterMatch {
    static constexpr const char* NAME = "MatchmakingAction_AllowEnterMatch_v2";
    // MatchType is "Normal" for the normal mode.
    struct Request {
        std::string MatchType;
        std::string CourtId;
        TESSALY_JSON_FIELDS(MatchType, CourtId)
    };
    struct Reply {
        // The player may enter.
        bool AllowEnterMatch = false;
        // The court to enter; sent on in the enter command.
        std::string CourtId;
        // Currency code of Balance.
        std::string VirtualCurrency;
        // New balance of that currency.
        int Balance = 0;
        TESSALY_JSON_FIELDS(AllowEnterMatch, CourtId, VirtualCurrency, Balance)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
