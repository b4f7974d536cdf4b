#pragma once

#include "common/UserType.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

// One card of a hand: whose it is and the catalogue's record of the card (owned by the card
// manager, which outlives the match).
class CardModel : public Tessaly::Mvc::KModel {
public:
    Common::UserType UserType = Common::UserType::Player;
    const Data::CardConfigData* CardConfigData = nullptr;
};

}  // namespace Tessaly::Swishvale::Game
