#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Counts a Free TV box reward; timed.
struct GiveFreeTVBoxReward {
    static constexpr const char* NAME = "FreeTVReward_GiveBoxReward_v3";
    // Type: the list the box reward is in; the game sends "Repeatable".
    struct Request {
        std::string Id;
        std::string Type;
        TESSALY_JSON_FIELDS(Id, Type)
    };
    struct Reply {
        // The box reward.
        std::string Id;
        // The times it has been given.
        int Count = 0;
        bool Completed = false;
        // "OneTime" or "Repeatable": the list the reward is in.
        std::string Type;
        TESSALY_JSON_FIELDS(Id, Count, Completed, Type)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
