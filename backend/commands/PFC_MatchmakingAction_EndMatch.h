#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabSeasonPassPlayerData.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_MatchmakingActions_EndMatchResponseData : PFCommandResponseData {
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
    std::optional<PlayFabSeasonPassPlayerData> SeasonPassUserData;
    // The server started a new season.
    bool DidSeasonPassReset = false;

    TESSALY_JSON_FIELDS(VirtualCurrency, Inventory, ItemId, AddedInstanceId, GiveBoxRewardSuccess,
                        SeasonPassUserData, DidSeasonPassReset)
};

// Ends a won normal match: balances, the dropped box, the season pass; sent once.
class PFC_MatchmakingAction_EndMatch final
    : public PFCloudFunctionCommand<PFC_MatchmakingActions_EndMatchResponseData,
                                    MatchmakingEndMatchRequestData> {
public:
    PFC_MatchmakingAction_EndMatch() : PFCloudFunctionCommand("PFC_MatchmakingAction_EndMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
