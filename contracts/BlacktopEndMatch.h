#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/BlacktopUserData.h"
#include "contracts/MatchmakingEndMatch.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/InventoryModels.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Contracts {

// Ends a won Blacktop match; timed.
struct BlacktopEndMatch {
    static constexpr const char* NAME = "Blacktop_EndMatch_v2";
    struct Request {
        std::string CourtId;
        std::string BoxId;
        // Sent after a won match only.
        bool HasWon = true;
        TESSALY_JSON_FIELDS(CourtId, BoxId, HasWon)
    };
    // A match end's reply, with the tournament's record and the court's leaderboard after it.
    struct Reply : MatchmakingEndMatch::Reply {
        std::optional<Contracts::BlacktopUserData> BlacktopUserData;
        std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
        TESSALY_JSON_FIELDS_WITH_BASE(MatchmakingEndMatch::Reply, BlacktopUserData, Leaderboard)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
