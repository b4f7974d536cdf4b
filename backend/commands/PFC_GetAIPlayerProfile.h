#pragma once

#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/playfab/PlayerModels.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GetAIPlayerProfileResponseData : PFCommandResponseData {
    std::vector<Platform::PlayFab::PlayerProfileModel> PlayerProfileList;

    TESSALY_JSON_FIELDS(PlayerProfileList)
};

// Reads the profiles of the computer opponents' backend players; sent once.
class PFC_GetAIPlayerProfile final
    : public PFCloudFunctionCommand<PFC_GetAIPlayerProfileResponseData, AIPlayerProfileRequestData> {
public:
    PFC_GetAIPlayerProfile() : PFCloudFunctionCommand("PFC_GetAIPlayerProfile") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
