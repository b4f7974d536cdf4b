#pragma once

#include <string>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Backend {

// The backend environment a build talks to.
enum class PlayFabTitle { Production = 1, Test = 2, Dev = 3 };
TESSALY_ENUM_NAMES(PlayFabTitle, Production, Test, Dev)

// The backend's title id of each environment. The values come with the build's app
// configuration (data/AppConfig.json), never from the code.
struct PlayFabTitleId {
    std::string Production;
    std::string Test;
    std::string Dev;

    // The id of an environment; any value that names none gives the production id.
    const std::string& GetTitleId(PlayFabTitle title) const {
        switch (title) {
            case PlayFabTitle::Test:
                return Test;
            case PlayFabTitle::Dev:
                return Dev;
            default:
                return Production;
        }
    }

    TESSALY_JSON_FIELDS(Production, Test, Dev)
};

}  // namespace Tessaly::Swishvale::Backend
