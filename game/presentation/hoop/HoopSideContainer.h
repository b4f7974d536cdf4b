#pragma once

#include "common/HoopSide.h"

namespace Tessaly::Swishvale::Game {

class HoopController;

// One hoop of the live match scene with the side of the court it stands on; the play field
// hands these out through Config::HOOP_SIDE_CONTAINERS.
struct HoopSideContainer {
    Common::HoopSide Side = Common::HoopSide::Left;
    HoopController* hoopController = nullptr;
};

}  // namespace Tessaly::Swishvale::Game
