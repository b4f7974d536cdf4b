#pragma once

#include <string>

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Lobby {

// What one card of the level-up popup's card page shows.
struct LevelUpPopupCardItemData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    // "YOU\nGOT": the two words on two lines.
    std::string CardInfoText;
    // "x2": the copies the level gives.
    std::string CardAmount;
};

}  // namespace Tessaly::Swishvale::Lobby
