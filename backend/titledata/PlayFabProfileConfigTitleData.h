#pragma once

#include "platform/json/JsonCodec.h"

// Title data "ProfileConfig".
namespace Tessaly::Swishvale::Backend {

struct PlayFabProfileConfigTitleData {
    // The player level from which the profile-name popup is shown.
    int ProfilePopupRequiredLevel = 0;
    TESSALY_JSON_FIELDS(ProfilePopupRequiredLevel)
};

}  // namespace Tessaly::Swishvale::Backend
