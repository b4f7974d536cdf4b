#pragma once

#include <optional>
#include <vector>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandResponse.h"
#include "backend/commands/PlayFabFreeTVRewardData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_GetFreeTVRewardDataResponseData : PFCommandResponseData {
    std::optional<PlayFabPlayerFreeTVRewardData> Gem;
    std::optional<PlayFabPlayerFreeTVRewardData> Gold;
    std::optional<PlayFabPlayerFreeTVRewardData> CommonCard;
    std::optional<PlayFabPlayerFreeTVRewardData> RareCard;
    std::optional<PlayFabPlayerFreeTVRewardData> EpicCard;
    std::optional<PlayFabPlayerFreeTVBoxRewardData> BoxRewardsData;
    std::vector<PlayFabPlayerFreeTVCharacterCardPackRewardData> CharacterCardPackRewards;

    TESSALY_JSON_FIELDS(Gem, Gold, CommonCard, RareCard, EpicCard, BoxRewardsData, CharacterCardPackRewards)
};

// Reads the Free TV reward states; timed.
class PFC_GetFreeTVRewardData final : public PFCloudFunctionCommand<PFC_GetFreeTVRewardDataResponseData> {
public:
    PFC_GetFreeTVRewardData() : PFCloudFunctionCommand("PFC_GetFreeTVRewardData") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
