#pragma once

#include <optional>
#include <string>

#include "contracts/BlacktopCourtRequest.h"
#include "contracts/BlacktopUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Activates a Blacktop court for its fee; timed.
struct BlacktopActivate {
    static constexpr const char* NAME = "Blacktop_Activate";
    using Request = BlacktopCourtRequest;
    struct Reply {
        // The court was activated.
        bool IsSuccess = false;
        // Currency of Balance; only "GO" is applied.
        std::string VirtualCurrency;
        // The balance after the activation fee.
        int Balance = 0;
        // The tournament record after the activation.
        std::optional<Contracts::BlacktopUserData> BlacktopUserData;
        TESSALY_JSON_FIELDS(IsSuccess, VirtualCurrency, Balance, BlacktopUserData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
