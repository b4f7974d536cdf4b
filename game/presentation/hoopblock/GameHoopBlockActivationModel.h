#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Game {

// The block button holds no data of its own: it reads the hoop-block module.
class GameHoopBlockActivationModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Game
