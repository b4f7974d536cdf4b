#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "SKADConfig": the lifetime-value prediction ids and the country lists.
namespace Tessaly::Swishvale::Backend {

struct PlayFabSKADConfigTitleData {
    int PredictionId_IOS = 0;
    int PredictionId_Android = 0;
    std::vector<std::string> LTVRequestIncludedCountryCodes;
    std::vector<std::string> RegularInterstitialIncludedAdCountryCodes;
    TESSALY_JSON_FIELDS(PredictionId_IOS, PredictionId_Android, LTVRequestIncludedCountryCodes,
                        RegularInterstitialIncludedAdCountryCodes)
};

}  // namespace Tessaly::Swishvale::Backend
