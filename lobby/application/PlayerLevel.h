#pragma once

namespace Tessaly::Swishvale::Application::Helpers {

// The player's level and experience as the card, deck and profile managers read them at each
// call: Level and Xp of LevelManager in the app manager container; 0 (logged) while there is
// no level manager.
class PlayerLevel {
public:
    PlayerLevel() = delete;
    static int Current();
    // The XP gathered within the current level.
    static int Xp();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
