#pragma once

#include <optional>

#include "contracts/BlacktopUserData.h"
#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Reads or starts the player's Blacktop record; sent once, never while one waits.
struct BlacktopInitialize {
    static constexpr const char* NAME = "Blacktop_Initialize";
    using Request = NoParameters;
    struct Reply {
        std::optional<Contracts::BlacktopUserData> BlacktopUserData;
        TESSALY_JSON_FIELDS(BlacktopUserData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
