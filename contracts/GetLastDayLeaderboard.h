#pragma once

#include <string>
#include <vector>

#include "contracts/BlacktopCourtRequest.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Contracts {

// Reads a Blacktop court's last-day leaderboard; registered, sent by nothing (its parameter is the court).
struct GetLastDayLeaderboard {
    static constexpr const char* NAME = "Blacktop_GetLastDayLeaderboard";
    using Request = BlacktopCourtRequest;
    struct Reply {
        std::string CourtId;
        std::string LeaderboardName;
        bool HasPlayerJoined = false;
        std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
        int Version = 0;
        TESSALY_JSON_FIELDS(CourtId, LeaderboardName, HasPlayerJoined, Leaderboard, Version)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
