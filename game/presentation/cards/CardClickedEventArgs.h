#pragma once

#include "common/CardId.h"
#include "common/UserType.h"
#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Game {

// A counted tap on a card of the hand: whose card it is and which.
struct CardClickedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
    Common::CardId CardId = Common::CardId::CleanShot;
};

}  // namespace Tessaly::Swishvale::Game
