#pragma once

#include <optional>

#include "contracts/SeasonPassUserData.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Adds season-pass experience; timed, debug options only.
struct UpdateSeasonPassXp {
    static constexpr const char* NAME = "SeasonPass_UpdateXp_v4";
    struct Request {
        int Xp = 0;
        TESSALY_JSON_FIELDS(Xp)
    };
    struct Reply {
        // The device's season-pass record after the added experience.
        std::optional<Contracts::SeasonPassUserData> SeasonPassUserData;
        TESSALY_JSON_FIELDS(SeasonPassUserData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
