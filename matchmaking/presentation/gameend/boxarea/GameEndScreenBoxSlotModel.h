#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct TimedBoxData;
}

namespace Tessaly::Swishvale::Matchmaking {

// One slot: its box (none for an empty slot) and whether it is the last slot, the one the
// player's level opens.
struct GameEndScreenBoxSlotModel : Tessaly::Mvc::KModel {
    const Data::TimedBoxData* TimedBoxData = nullptr;
    bool IsLastSlot = false;

    void SetTimedBoxData(const Data::TimedBoxData* box) { TimedBoxData = box; }
};

}  // namespace Tessaly::Swishvale::Matchmaking
