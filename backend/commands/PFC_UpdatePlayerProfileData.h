#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_UpdatePlayerProfileDataResponseData : PFCommandResponseData {
    std::string Name;
    // The avatar id as stored.
    std::string ProfileImage;
    std::string BallId;
    int Level = 0;
    int Xp = 0;

    TESSALY_JSON_FIELDS(Name, ProfileImage, BallId, Level, Xp)
};

// Stores the player's public profile; timed.
class PFC_UpdatePlayerProfileData final
    : public PFCloudFunctionCommand<PFC_UpdatePlayerProfileDataResponseData, PlayerProfileRequestData> {
public:
    PFC_UpdatePlayerProfileData() : PFCloudFunctionCommand("PFC_UpdatePlayerProfileData") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
