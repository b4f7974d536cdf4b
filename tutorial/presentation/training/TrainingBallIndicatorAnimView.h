#pragma once

#include "game/presentation/animations/BallIndicatorAnimView.h"

namespace Tessaly::Swishvale::Tutorial {

// A ring indicator for a waiting training ball: the match's indicator under training's name
// (Play(duration) fills the ring and empties it over the wait). Nothing plays it: the training
// ball's spawn animation uses the match's indicator itself.
class TrainingBallIndicatorAnimView : public Game::BallIndicatorAnimView {};

}  // namespace Tessaly::Swishvale::Tutorial
