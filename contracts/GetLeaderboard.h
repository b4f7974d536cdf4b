/*
 * Asks for one court's leaderboard and answers with its rows, the player's own row, an end date
 * and a version number.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/BlacktopCourtRequest.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/PlayerModels.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Contracts {

// Reads a Blacktop court's leaderboard; timed, debug options only.
struct GetLeaderboard {
    static constexpr const char* NAME = "Blacktop_GetLeaderboard";
    using Request = BlacktopCourtRequest;
    struct Reply {
        std::string LeaderboardName;
        // Held apart from PlayerLeaderboardEntry below, which can be empty whatever this flag
        // says, so test that optional before reading the row.
        bool IsPlayerInList = false;
        std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
        // The player's own row.
        std::optional<Platform::PlayFab::PlayerLeaderboardEntry> PlayerLeaderboardEntry;
        Platform::DateTime EndDate;
        int Version = 0;
        TESSALY_JSON_FIELDS(LeaderboardName, IsPlayerInList, Leaderboard, PlayerLeaderboardEntry, EndDate,
                            Version)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
