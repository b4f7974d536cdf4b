#pragma once

namespace Tessaly::Swishvale::Application::Helpers {

// The player's level and experience as the card, deck and profile managers read them at each
// call: `Level` and `Xp` of the "Level" player repository's PlayerLevelData; 0 (logged) while
// that repository is not loaded.
class PlayerLevel {
public:
    PlayerLevel() = delete;
    static int Current();
    // The XP gathered within the current level.
    static int Xp();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
