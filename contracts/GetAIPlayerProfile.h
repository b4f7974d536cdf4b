#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Contracts {

// Reads the profiles of the computer opponents' backend players; sent once.
struct GetAIPlayerProfile {
    static constexpr const char* NAME = "AI_GetPlayerProfile";
    // Backend player ids of computer opponents.
    struct Request {
        std::vector<std::string> PlayFabIds;
        TESSALY_JSON_FIELDS(PlayFabIds)
    };
    struct Reply {
        std::vector<Platform::PlayFab::PlayerProfileModel> PlayerProfileList;
        TESSALY_JSON_FIELDS(PlayerProfileList)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
