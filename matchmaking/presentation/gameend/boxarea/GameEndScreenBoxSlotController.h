#pragma once

#include "framework/core/KController.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotModel.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotView.h"

namespace Tessaly::Swishvale::Matchmaking {

// A slot's controller: the slot's view decides everything, from its model.
class GameEndScreenBoxSlotController
    : public Tessaly::Mvc::KController<GameEndScreenBoxSlotModel, GameEndScreenBoxSlotView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Matchmaking
