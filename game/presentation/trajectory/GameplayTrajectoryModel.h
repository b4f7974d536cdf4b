#pragma once

#include "framework/core/KModel.h"
#include "game/presentation/trajectory/TrajectoryLineSettings.h"

namespace Tessaly::Swishvale::Game {

// A match's aim line or snap line, as the play field's controller sets it up.
class GameplayTrajectoryModel : public Tessaly::Mvc::KModel, public TrajectoryLineSettings {};

}  // namespace Tessaly::Swishvale::Game
