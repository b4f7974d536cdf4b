#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "VersionConfig": the backend data version and the lowest app versions allowed.
namespace Tessaly::Swishvale::Backend {

struct PlayFabVersionConfigTitleData {
    int ApiVersion = 0;
    std::string MinApiVersion_Android;
    std::string MinApiVersion_IOS;
    TESSALY_JSON_FIELDS(ApiVersion, MinApiVersion_Android, MinApiVersion_IOS)
};

}  // namespace Tessaly::Swishvale::Backend
