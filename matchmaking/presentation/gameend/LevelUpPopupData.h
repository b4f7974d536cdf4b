#pragma once

#include <functional>

#include "matchmaking/presentation/gameend/GameEndView.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Matchmaking {

// The data of "LevelUpPopup": which panels it shows and what runs once it has shown them all
// (the rest of the match-end popups).
struct LevelUpPopupData : UI::KPopupData, LevelUpPopupPanels {
    std::function<void()> LevelUpPopupContentsFinishedCallback;
};

}  // namespace Tessaly::Swishvale::Matchmaking
