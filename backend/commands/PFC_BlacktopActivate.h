#pragma once

#include <optional>
#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "events/application/data/BlacktopData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_BlacktopActivateResponseData : PFCommandResponseData {
    // The court was activated.
    bool IsSuccess = false;
    // Currency of Balance; only "GO" is applied.
    std::string VirtualCurrency;
    // The balance after the activation fee.
    int Balance = 0;
    // The tournament record after the activation.
    std::optional<Data::BlacktopUserData> BlacktopUserData;

    TESSALY_JSON_FIELDS(IsSuccess, VirtualCurrency, Balance, BlacktopUserData)
};

// Activates a Blacktop court for its fee; timed.
class PFC_BlacktopActivate final
    : public PFCloudFunctionCommand<PFC_BlacktopActivateResponseData, BlacktopCourtRequestData> {
public:
    PFC_BlacktopActivate() : PFCloudFunctionCommand("PFC_BlacktopActivate") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
