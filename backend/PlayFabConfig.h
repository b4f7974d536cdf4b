#pragma once

#include <optional>
#include <string>

#include "backend/PlayFabAppConfig.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Backend {

// The backend's constants, and the title id of the build's environment.
class PlayFabConfig {
public:
    PlayFabConfig() = delete;

    // Tries of a request before it gives up on an unanswered call.
    static constexpr int RequestTryCountMax = 3;
    // Seconds one try of a cloud-function command waits.
    static constexpr float PLAYFAB_REQUEST_TIMEOUT = 5.0f;
    // Seconds one try of a client-API request waits unless its owner sets another.
    static constexpr float PLAYFAB_COMMAND_API_TIMEOUT = 5.0f;
    static constexpr float PLAYFAB_COMMAND_API_STORE_CATALOG_GET_TIMEOUT = 7.0f;
    static constexpr float PLAYFAB_COMMAND_API_STORE_ITEM_GET_TIMEOUT = 7.0f;

    static constexpr const char* PLAYFAB_CURRENCY_GOLD = "GO";
    static constexpr const char* PLAYFAB_CURRENCY_GEM = "GM";

    // Catalogue item classes: which product list a catalogue item goes to.
    static constexpr const char* PLAYFAB_GOLDSTOREPRODUCTDATA = "GoldStoreProductData";
    static constexpr const char* PLAYFAB_GEMSTOREPRODUCTDATA = "GemStoreProductData";
    static constexpr const char* PLAYFAB_BOXSTOREPRODUCTDATA = "BoxStoreProductData";
    static constexpr const char* PLAYFAB_OFFERSTOREPRODUCTDATA = "OfferStoreProductData";
    static constexpr const char* PLAYFAB_SEASONPASSSTOREPRODUCTDATA = "SeasonPassStoreProductData";
    static constexpr const char* PLAYFAB_NOADSSTOREPRODUCTDATA = "NoAdsStoreProductData";
    static constexpr const char* PLAYFAB_CHARACTERCARDSTOREPRODUCTDATA = "CharacterCardStoreProductData";
    static constexpr const char* PLAYFAB_CHARACTERCARDPACKSTOREPRODUCTDATA =
        "CharacterCardPackStoreProductData";
    static constexpr const char* PLAYFAB_BALLSTOREPRODUCTDATA = "BallStoreProductData";

    // The backend title id of the environment the app configuration chooses, worked out on
    // every read.
    static std::string TitleId();

    // The app configuration: read from the shipped file on first use, unless set before.
    static const PlayFabAppConfig& AppConfig();
    // Replaces the configuration for the rest of the run (the headless runner, tests).
    static void SetAppConfig(PlayFabAppConfig config);
    // Forgets it; the next read takes the shipped file again. For tests.
    static void ResetAppConfig();

private:
    static inline std::optional<PlayFabAppConfig> _appConfig;
    static inline const Platform::ProcessReset::Registrar _processReset{"PlayFabConfig.AppConfig",
                                                                        &ResetAppConfig};
};

}  // namespace Tessaly::Swishvale::Backend
