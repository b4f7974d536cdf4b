#pragma once

namespace Tessaly::Swishvale::Application::Helpers {

// The player's level as the card and deck managers read it at each call: `Level` of the
// "Level" player repository's PlayerLevelData; 0 (logged) while that repository is not loaded.
class PlayerLevel {
public:
    PlayerLevel() = delete;
    static int Current();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
