#pragma once

#include "boxes/presentation/area/BoxAreaSlotModel.h"
#include "boxes/presentation/area/BoxAreaSlotView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Lobby {

// One slot's controller: its view computes and shows the slot's state.
class BoxAreaSlotController : public Tessaly::Mvc::KController<BoxAreaSlotModel, BoxAreaSlotView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Lobby
