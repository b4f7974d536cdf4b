/*
 * Describes the advert settings as plain records whose field lists name the members for the JSON
 * codec; both groups are nested by value, so a freshly built record holds zeros throughout.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "AdConfig_v3": the no-ads period and the interstitial gating.
namespace Tessaly::Swishvale::Backend {

struct PlayFabNoAdsConfigData {
    int Duration = 0;
    TESSALY_JSON_FIELDS(Duration)
};

struct PlayFabInterstitialAdsConfigData {
    int Level = 0;
    int MatchCount = 0;
    TESSALY_JSON_FIELDS(Level, MatchCount)
};

struct PlayFabAdConfigTitleData {
    PlayFabNoAdsConfigData NoAdsConfig;
    PlayFabInterstitialAdsConfigData InterstitialAdsConfig;
    TESSALY_JSON_FIELDS(NoAdsConfig, InterstitialAdsConfig)
};

}  // namespace Tessaly::Swishvale::Backend
