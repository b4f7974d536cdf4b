#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Services::Ads {

// The kinds of advert, each served by the adapter registered for it.
enum class KAdType : int {
    // a full-screen video the player chooses to watch for a reward
    Rewarded = 0,
    // a full-screen advert between screens
    Interstitial = 1,
    // an advert drawn on surfaces of the scene
    Embedded = 2,
};
TESSALY_ENUM_NAMES(KAdType, Rewarded, Interstitial, Embedded)

}  // namespace Tessaly::Services::Ads
