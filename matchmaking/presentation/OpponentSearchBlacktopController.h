#pragma once

#include "matchmaking/presentation/OpponentSearchBlacktopView.h"
#include "matchmaking/presentation/OpponentSearchController.h"
#include "matchmaking/presentation/OpponentSearchModels.h"

namespace Tessaly::Swishvale::Matchmaking {

// Turns the end of the Blacktop search into the lobby's move to the card-selection step.
class OpponentSearchBlacktopController
    : public OpponentSearchController<OpponentSearchBlacktopModel, OpponentSearchBlacktopView> {
public:
    OpponentSearchBlacktopController() : OpponentSearchController("OpponentSearchBlacktopController") {}
};

}  // namespace Tessaly::Swishvale::Matchmaking
