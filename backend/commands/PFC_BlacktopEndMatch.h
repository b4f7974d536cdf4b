#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabSeasonPassPlayerData.h"
#include "events/application/data/BlacktopData.h"
#include "platform/playfab/InventoryModels.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_BlacktopEndMatchResponseData : PFCommandResponseData {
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
    // The tournament record after the match.
    std::optional<Data::BlacktopUserData> BlacktopUserData;
    // The court's leaderboard after the match.
    std::vector<Platform::PlayFab::PlayerLeaderboardEntry> Leaderboard;

    TESSALY_JSON_FIELDS(VirtualCurrency, Inventory, ItemId, AddedInstanceId, GiveBoxRewardSuccess,
                        SeasonPassUserData, DidSeasonPassReset, BlacktopUserData, Leaderboard)
};

// Ends a won Blacktop match; timed.
class PFC_BlacktopEndMatch final
    : public PFCloudFunctionCommand<PFC_BlacktopEndMatchResponseData, BlacktopEndMatchRequestData> {
public:
    PFC_BlacktopEndMatch() : PFCloudFunctionCommand("PFC_BlacktopEndMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
