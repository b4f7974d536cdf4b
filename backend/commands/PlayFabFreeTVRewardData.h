#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The Free TV reward states as the server keeps them: the player's read-only entry
// "FreeTVRewardData" and the replies of the Free TV commands carry the same records.
// Dates are ISO 8601 texts, UTC.
namespace Tessaly::Swishvale::Infrastructure::Backend {

// One reward kind (gem, gold, a card rarity) in its running period.
struct PlayFabPlayerFreeTVRewardData {
    // Rewards of this kind given in the running period.
    int RewardedAmount = 0;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(RewardedAmount, StartDate, EndDate)
};

struct PlayFabPlayerFreeTVOneTimeBoxRewardData {
    // A one-time box reward of the Free TV title data.
    std::string Id;
    // Progress towards it.
    int Count = 0;
    bool Completed = false;

    TESSALY_JSON_FIELDS(Id, Count, Completed)
};

struct PlayFabPlayerFreeTVRepeatableBoxRewardData {
    std::string Id;
    int Count = 0;
    bool Completed = false;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(Id, Count, Completed, StartDate, EndDate)
};

struct PlayFabPlayerFreeTVBoxRewardData {
    std::vector<PlayFabPlayerFreeTVOneTimeBoxRewardData> OneTimeBoxRewards;
    std::vector<PlayFabPlayerFreeTVRepeatableBoxRewardData> RepeatableBoxRewards;

    TESSALY_JSON_FIELDS(OneTimeBoxRewards, RepeatableBoxRewards)
};

struct PlayFabPlayerFreeTVCharacterCardPackRewardData {
    // A character card-pack reward of the Free TV title data.
    std::string Id;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;

    TESSALY_JSON_FIELDS(Id, StartDate, EndDate)
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
