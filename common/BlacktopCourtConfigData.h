#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/CourtConfigData.h"
#include "platform/json/JsonCodec.h"

// A Blacktop tournament court's configuration, which the match end shows as well.
namespace Tessaly::Swishvale::Data {

struct BlacktopCourtEnvironmentConfigData {
    std::string Id;
    // Shown upper-cased; without blanks it names the court's pictures.
    std::string Name;
    bool AllowReflection = false;
    TESSALY_JSON_FIELDS(Id, Name, AllowReflection)
};

struct BlacktopCourtConfigData {
    std::string Id;
    Data::CourtEntryRequirementsConfig CourtEntryRequirementsConfig;
    CourtRewardConfig RewardConfig;
    float TrajectoryLength = 0.0f;
    float BallSpawnDuration = 0.0f;
    std::vector<CourtBoxDropRateConfigData> BoxDropRateList;
    // The environment whose Id equals the court's; absent when there is none.
    std::optional<BlacktopCourtEnvironmentConfigData> CourtEnvironmentConfigData;
    TESSALY_JSON_FIELDS(Id, CourtEntryRequirementsConfig, RewardConfig, TrajectoryLength, BallSpawnDuration,
                        BoxDropRateList, CourtEnvironmentConfigData)
};

}  // namespace Tessaly::Swishvale::Data
