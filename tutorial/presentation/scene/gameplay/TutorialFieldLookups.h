#pragma once

#include "common/HoopSide.h"

namespace Tessaly::Swishvale::Game {
class InputManager;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialGameBallModule;
class TutorialStateManager;

// The play field reaches the tutorial scene's managers through its container at the moment
// of use: each answers nullptr outside the scene or while the part is not made.
namespace TutorialFieldLookups {

TutorialGameBallModule* Ball();
TutorialStateManager* State();
Game::InputManager* Input();
// The player's hoop side from the settings; Left while they are not loaded. It mirrors the
// ball's picture and turns the slingshot's pull.
Common::HoopSide PlayerHoopSide();

}  // namespace TutorialFieldLookups
}  // namespace Tessaly::Swishvale::Tutorial
