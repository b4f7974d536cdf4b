#pragma once

#include <vector>

#include "characters/application/data/BallConfigDataRepository.h"
#include "platform/json/JsonCodec.h"

// Title data "BallConfig": the ball skins, in the ball config's own records.
namespace Tessaly::Swishvale::Backend {

struct PlayFabBallConfigTitleData {
    std::vector<Data::BallConfigData> BallConfigDataList;
    TESSALY_JSON_FIELDS(BallConfigDataList)
};

}  // namespace Tessaly::Swishvale::Backend
