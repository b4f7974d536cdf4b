#pragma once

#include "boxes/application/data/BoxRewardData.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Lobby {

// What one reward card of the box reward popup shows.
struct BoxRewardItemUIData : Core::Behaviours::KBehaviourData {
    Data::BoxRewardData RewardData;
};

}  // namespace Tessaly::Swishvale::Lobby
