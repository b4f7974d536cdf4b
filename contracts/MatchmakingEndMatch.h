#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/SeasonPassPlayerData.h"
#include "contracts/SeasonPassUserData.h"
#include "platform/json/JsonCodec.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Contracts {

// Ends a won normal match: balances, the dropped box, the season pass; sent once.
struct MatchmakingEndMatch {
    static constexpr const char* NAME = "MatchmakingAction_EndMatch_v5";
    struct Request {
        std::string MatchType;
        std::string CourtId;
        // The box the match dropped.
        std::string BoxId;
        // True while the tutorial's box part is not complete.
        bool IsTutorialMatch = false;
        TESSALY_JSON_FIELDS(MatchType, CourtId, BoxId, IsTutorialMatch)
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
        TESSALY_JSON_FIELDS(VirtualCurrency, Inventory, ItemId, AddedInstanceId, GiveBoxRewardSuccess,
                            SeasonPassUserData, DidSeasonPassReset)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
