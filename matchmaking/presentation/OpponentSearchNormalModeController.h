#pragma once

#include "matchmaking/presentation/OpponentSearchController.h"
#include "matchmaking/presentation/OpponentSearchModels.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"

namespace Tessaly::Swishvale::Matchmaking {

// Turns the end of the normal search into the lobby's move to the card-selection step.
class OpponentSearchNormalModeController
    : public OpponentSearchController<OpponentSearchNormalModeModel, OpponentSearchNormalModeView> {
public:
    OpponentSearchNormalModeController() : OpponentSearchController("OpponentSearchNormalModeController") {}
};

}  // namespace Tessaly::Swishvale::Matchmaking
