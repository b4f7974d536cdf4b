#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/BlacktopUserData.h"
#include "contracts/SeasonPassPlayerData.h"
#include "contracts/SeasonPassUserData.h"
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
    struct Reply {
        // New balances by currency code ("GO", "GM").
        std::map<std::string, int> VirtualCurrency;
        // The player's inventory after the match; the box list is rebuilt from it.
        std::vector<Platform::PlayFab::ItemInstance> Inventory;
        // Box id of the box the match gave.
        std::string ItemId;
        // Inventory instance id of that box.
        std::string AddedInstanceId;
        // Whether the server gave the box.
        bool GiveBoxRewardSuccess = false;
        // The season pass after the match.
        std::optional<SeasonPassPlayerData> SeasonPassUserData;
        // The server started a new season.
        bool DidSeasonPassReset = false;
        // The tournament record after the match.
        std::optional<Contracts::BlacktopUserData> BlacktopUserData;
        // The court's leaderboard after the match.
        std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;
        TESSALY_JSON_FIELDS(VirtualCurrency, Inventory, ItemId, AddedInstanceId, GiveBoxRewardSuccess,
                            SeasonPassUserData, DidSeasonPassReset, BlacktopUserData, Leaderboard)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
