#pragma once

#include <optional>
#include <string>

#include "common/PlayFabTitle.h"
#include "framework/core/KAppConfig.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::App {

// The attribution SDK's environment.
enum class AdjustSdkEnvironment : int { Sandbox = 0, Production = 1 };
TESSALY_ENUM_NAMES(AdjustSdkEnvironment, Sandbox, Production)

// The attribution SDK's event tokens (6 lower-case letters and digits each), one per event.
struct AdjustEventTokenConfig {
    std::string CourtUnlock2;
    std::string CourtUnlock3;
    std::string CourtUnlock4;
    std::string GamePlayStart;
    std::string GamePlayEnd;
    std::string TutorialBegin;
    std::string TutorialEnd;
    std::string InAppPurchase;

    TESSALY_JSON_FIELDS(CourtUnlock2, CourtUnlock3, CourtUnlock4, GamePlayStart, GamePlayEnd, TutorialBegin,
                        TutorialEnd, InAppPurchase)
};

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
    // The attribution SDK's app token (12 lower-case letters and digits); never logged.
    std::string AdjustAppToken;
    AdjustEventTokenConfig AdjustEventTokens;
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
    // The session-recording project key (40 lower-case hexadecimal digits); never logged.
    std::string SmartLookApiKey;
    // The lifetime-value prediction service: its endpoint (https) and its secret key (32
    // letters and digits), which goes only into the request's body, never into a log or record.
    std::string AppNavaPredictionUrl;
    std::string AppNavaPredictionSecretKey;

    // The shipped configuration; a missing or unreadable asset is logged and gives the
    // defaults.
    static AppConfig Load();
    // The running app's configuration: the root controller's, or without one (a test of a
    // service alone) the shipped one.
    static AppConfig Current();
    static std::optional<AppConfig> Parse(const std::string& text, std::string* error = nullptr);

    TESSALY_JSON_FIELDS(TitleId, SRDebugEnable, AdjustEnvironment, AdjustAppToken, AdjustEventTokens,
                        SmartLookEnable, GameAnalyticsEnable, AdvertyTestMode, MaxSdkKey, MaxRewardedAdUnitId,
                        MaxInterstitialAdUnitId, AdvertyApiKey, SmartLookApiKey, AppNavaPredictionUrl,
                        AppNavaPredictionSecretKey)
};

}  // namespace Tessaly::Swishvale::App
