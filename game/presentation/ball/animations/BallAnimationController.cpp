/*
 * Sets IsPlaying before the subclass hook runs, so a hook can read or override it.
 */
#include "game/presentation/ball/animations/BallAnimationController.h"

namespace Tessaly::Swishvale::Game {

void BallAnimationController::Play() {
    IsPlaying = true;
    OnPlay();
}

void BallAnimationController::Stop() {
    IsPlaying = false;
    OnStop();
}

}  // namespace Tessaly::Swishvale::Game
