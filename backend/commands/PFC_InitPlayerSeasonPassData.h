#pragma once

#include <optional>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabSeasonPassPlayerData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_InitPlayerSeasonPassDataResponseData : PFCommandResponseData {
    std::optional<PlayFabSeasonPassPlayerData> SeasonPassUserData;
    // The server started a new season with this request.
    bool DidReset = false;

    TESSALY_JSON_FIELDS(SeasonPassUserData, DidReset)
};

// Reads or starts the player's season pass; timed.
class PFC_InitPlayerSeasonPassData final
    : public PFCloudFunctionCommand<PFC_InitPlayerSeasonPassDataResponseData> {
public:
    PFC_InitPlayerSeasonPassData() : PFCloudFunctionCommand("PFC_InitPlayerSeasonPassData") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
