#pragma once

#include <optional>
#include <string>

#include "backend/PlayFabTitle.h"
#include "framework/core/KAppConfig.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::App {

// The attribution SDK's environment.
enum class AdjustSdkEnvironment : int { Sandbox = 0, Production = 1 };
TESSALY_ENUM_NAMES(AdjustSdkEnvironment, Sandbox, Production)

// The per-build switches of the app, read from the shipped "AppConfig" text asset
// (data/AppConfig.json, which also holds the backend's title ids). Absent keys keep the
// defaults below.
struct AppConfig : Core::App::KAppConfig {
    static constexpr const char* ASSET_PATH = "AppConfig";

    // The backend environment the login goes to.
    Backend::PlayFabTitle TitleId = Backend::PlayFabTitle::Production;
    // Initialise the debug panel at each launch.
    bool SRDebugEnable = false;
    AdjustSdkEnvironment AdjustEnvironment = AdjustSdkEnvironment::Production;
    // Session recording; off makes every recording call do nothing.
    bool SmartLookEnable = false;
    bool GameAnalyticsEnable = false;
    // Sandbox mode of the in-scene adverts.
    bool AdvertyTestMode = false;
    // The mediation SDK's app key and its two advert units (rewarded, interstitial).
    std::string MaxSdkKey;
    std::string MaxRewardedAdUnitId;
    std::string MaxInterstitialAdUnitId;
    // The in-scene advert SDK's app key.
    std::string AdvertyApiKey;

    // The shipped configuration; a missing or unreadable asset is logged and gives the
    // defaults.
    static AppConfig Load();
    static std::optional<AppConfig> Parse(const std::string& text, std::string* error = nullptr);

    TESSALY_JSON_FIELDS(TitleId, SRDebugEnable, AdjustEnvironment, SmartLookEnable, GameAnalyticsEnable,
                        AdvertyTestMode, MaxSdkKey, MaxRewardedAdUnitId, MaxInterstitialAdUnitId,
                        AdvertyApiKey)
};

}  // namespace Tessaly::Swishvale::App
