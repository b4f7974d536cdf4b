#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The Free TV reward states as the server keeps them: the player's read-only entry
// "FreeTVRewardData" and the replies of the Free TV functions carry the same records.
// Dates are ISO 8601 texts, UTC.
namespace Tessaly::Swishvale::Contracts {

// One reward kind (gem, gold, a card rarity) in its running period.
struct FreeTVRewardData {
    // Rewards of this kind given in the running period.
    int RewardedAmount = 0;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(RewardedAmount, StartDate, EndDate)
};

struct FreeTVOneTimeBoxRewardData {
    // A one-time box reward of the Free TV title data.
    std::string Id;
    // Progress towards it.
    int Count = 0;
    bool Completed = false;
    TESSALY_JSON_FIELDS(Id, Count, Completed)
};

struct FreeTVRepeatableBoxRewardData {
    std::string Id;
    int Count = 0;
    bool Completed = false;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(Id, Count, Completed, StartDate, EndDate)
};

struct FreeTVBoxRewardData {
    std::vector<FreeTVOneTimeBoxRewardData> OneTimeBoxRewards;
    std::vector<FreeTVRepeatableBoxRewardData> RepeatableBoxRewards;
    TESSALY_JSON_FIELDS(OneTimeBoxRewards, RepeatableBoxRewards)
};

struct FreeTVCharacterCardPackRewardData {
    // A character card-pack reward of the Free TV title data.
    std::string Id;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(Id, StartDate, EndDate)
};

}  // namespace Tessaly::Swishvale::Contracts
