#pragma once

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Contracts {

// Gives a Free TV currency or card reward; timed.
struct GiveFreeTVReward {
    static constexpr const char* NAME = "FreeTVReward_GiveReward_v3";
    // Type: 0 gem, 1 gold, 2 common card, 3 rare card, 4 epic card (a plain number, not the
    // Free TV reward type of the feature). Reward: the entry of that kind's configured reward
    // order at the step claimed.
    struct Request {
        int Type = 0;
        int Reward = 0;
        TESSALY_JSON_FIELDS(Type, Reward)
    };
    struct Reply {
        // The amount given.
        int RewardedAmount = 0;
        // The period the server set for that reward kind.
        Platform::DateTime StartDate;
        Platform::DateTime EndDate;
        // The reward kind given, numbered as in the parameter.
        int Type = 0;
        TESSALY_JSON_FIELDS(RewardedAmount, StartDate, EndDate, Type)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
