#pragma once

#include <optional>
#include <vector>

#include "backend/commands/PlayFabFreeTVRewardData.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The player's read-only entries that only the server's cloud functions write. Dates are
// ISO 8601 texts, UTC.
namespace Tessaly::Swishvale::Backend {

// "FreeBoxData": the free box's running period.
struct PlayFabFreeBoxPlayerReadOnlyData {
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(StartDate, EndDate)
};

// "FreeTVRewardData": the state of every Free TV reward.
struct PlayFabFreeTVRewardsPlayerReadOnlyData {
    std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVRewardData> Gem;
    std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVRewardData> Gold;
    std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVRewardData> CommonCard;
    std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVRewardData> RareCard;
    std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVRewardData> EpicCard;
    // Each part is absent when the backend sent none.
    std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVBoxRewardData> BoxRewardsData;
    std::vector<Infrastructure::Backend::PlayFabPlayerFreeTVCharacterCardPackRewardData>
        CharacterCardPackRewards;
    TESSALY_JSON_FIELDS(Gem, Gold, CommonCard, RareCard, EpicCard, BoxRewardsData, CharacterCardPackRewards)
};

}  // namespace Tessaly::Swishvale::Backend
