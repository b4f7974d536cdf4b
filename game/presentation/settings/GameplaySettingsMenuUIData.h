#pragma once

#include <functional>

#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Game {

// What the owner of the in-match settings menu hands it: what the quit button does (in the
// match, open the quit-confirmation popup).
struct GameplaySettingsMenuUIData : Core::Behaviours::KBehaviourData {
    std::function<void()> QuitButtonClicked;
};

}  // namespace Tessaly::Swishvale::Game
