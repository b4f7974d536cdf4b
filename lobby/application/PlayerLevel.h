#pragma once

namespace Tessaly::Swishvale::Application::Helpers {

// The player's level as the card and deck managers read it at each call: LevelManager::Level
// of the app manager container; 0 (logged) while there is no level manager.
class PlayerLevel {
public:
    PlayerLevel() = delete;
    static int Current();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
