#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Game {

// What the match screen decides for the play field when it makes it.
class GameplayModel : public Tessaly::Mvc::KModel {
public:
    // The ball module allowed aim assist when the match screen was made; without it the snap
    // line is never shown or drawn in this match.
    bool AllowSnapInitialize = false;
};

}  // namespace Tessaly::Swishvale::Game
