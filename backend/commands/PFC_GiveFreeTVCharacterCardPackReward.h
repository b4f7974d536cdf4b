#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GiveFreeTVCharacterCardPackRewardResponseData : PFCommandResponseData {
    // The card-pack reward.
    std::string Id;
    // The period the server set for it.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(Id, StartDate, EndDate)
};

// Gives a Free TV character card pack; timed.
class PFC_GiveFreeTVCharacterCardPackReward final
    : public PFCloudFunctionCommand<PFC_GiveFreeTVCharacterCardPackRewardResponseData,
                                    FreeTVCharacterCardPackRewardRequestData> {
public:
    PFC_GiveFreeTVCharacterCardPackReward()
        : PFCloudFunctionCommand("PFC_GiveFreeTVCharacterCardPackReward") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
