#pragma once

#include <string>

#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Matchmaking {

// The won box that found no slot, and the court it was won on (the court the box's rewards
// are rolled for when it is opened).
struct GameEndLastChanceUIData : Core::Behaviours::KBehaviourData {
    std::string BoxId;
    std::string CourtId;
};

}  // namespace Tessaly::Swishvale::Matchmaking
