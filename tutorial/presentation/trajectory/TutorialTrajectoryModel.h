#pragma once

#include "framework/core/KModel.h"
#include "game/presentation/trajectory/TrajectoryLineSettings.h"

namespace Tessaly::Swishvale::Tutorial {

// The tutorial scene's dotted line, set up as a match's line is.
class TutorialTrajectoryModel : public Tessaly::Mvc::KModel, public Game::TrajectoryLineSettings {};

}  // namespace Tessaly::Swishvale::Tutorial
