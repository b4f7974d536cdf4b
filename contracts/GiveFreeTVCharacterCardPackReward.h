#pragma once

#include <string>

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Contracts {

// Gives a Free TV character card pack; timed.
struct GiveFreeTVCharacterCardPackReward {
    static constexpr const char* NAME = "FreeTVReward_GiveCharacterCardPackReward_v3";
    struct Request {
        std::string PackId;
        TESSALY_JSON_FIELDS(PackId)
    };
    struct Reply {
        // The card-pack reward.
        std::string Id;
        // The period the server set for it.
        Platform::DateTime StartDate;
        Platform::DateTime EndDate;
        TESSALY_JSON_FIELDS(Id, StartDate, EndDate)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
