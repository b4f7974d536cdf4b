#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "RateConfig": when the match end may ask for a rating.
namespace Tessaly::Swishvale::Backend {

struct PlayFabRateConfigTitleData {
    int MinLevelToShowGameEndRatePopup = 0;
    TESSALY_JSON_FIELDS(MinLevelToShowGameEndRatePopup)
};

}  // namespace Tessaly::Swishvale::Backend
