#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Contracts {

// Reads the court's leaderboard rows shown at match end; sent once.
struct GetMatchEndLeaderboard {
    static constexpr const char* NAME = "GetMatchEndLeaderboard";
    // MatchType "Normal" or "Blacktop"; StatName the statistic of the court's leaderboard.
    struct Request {
        std::string MatchType;
        std::string StatName;
        std::string CourtId;
        TESSALY_JSON_FIELDS(MatchType, StatName, CourtId)
    };
    struct Reply {
        // The leaderboard the rows belong to.
        std::string LeaderboardName;
        std::vector<Platform::PlayFab::PlayerLeaderboardEntry> LeaderboardEntries;
        TESSALY_JSON_FIELDS(LeaderboardName, LeaderboardEntries)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
