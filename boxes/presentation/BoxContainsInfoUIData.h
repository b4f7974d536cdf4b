#pragma once

#include "common/BoxConfigData.h"
#include "common/BoxRarity.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Lobby {

// What the box contents panel lists: one prize table of a box, and whether the rare and epic
// card chances are shown under it.
struct BoxContainsInfoUIData : Core::Behaviours::KBehaviourData {
    Common::BoxRarity BoxRarity = Common::BoxRarity::Common;
    Data::BoxType BoxType = Data::BoxType::Default;
    Data::BoxPrizeDropRateConfigData PrizeDropRateConfigData;
    // Shows the rarity picture and the chance line; false unless the caller sets it.
    bool ShowRarityInfo = false;
};

}  // namespace Tessaly::Swishvale::Lobby
