/*
 * Gathers in one reply the state of the currency, card, box and character card-pack rewards, each
 * in the record type its kind needs.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/FreeTVRewardData.h"
#include "contracts/NoParameters.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Reads the Free TV reward states; timed.
struct GetFreeTVRewardData {
    static constexpr const char* NAME = "FreeTVReward_GetRewardData_v3";
    using Request = NoParameters;
    struct Reply {
        // An empty optional means no state for that kind, which differs from a record whose
        // RewardedAmount is 0.
        std::optional<FreeTVRewardData> Gem;
        std::optional<FreeTVRewardData> Gold;
        std::optional<FreeTVRewardData> CommonCard;
        std::optional<FreeTVRewardData> RareCard;
        std::optional<FreeTVRewardData> EpicCard;
        std::optional<FreeTVBoxRewardData> BoxRewardsData;
        // A list, not an optional: having no pack rewards shows as an empty list.
        std::vector<FreeTVCharacterCardPackRewardData> CharacterCardPackRewards;
        TESSALY_JSON_FIELDS(Gem, Gold, CommonCard, RareCard, EpicCard, BoxRewardsData,
                            CharacterCardPackRewards)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
