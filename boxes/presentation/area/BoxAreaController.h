#pragma once

#include "boxes/presentation/area/BoxAreaModel.h"
#include "boxes/presentation/area/BoxAreaView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby box area's controller: its view builds, refreshes and tears down the slots.
class BoxAreaController : public Tessaly::Mvc::KController<BoxAreaModel, BoxAreaView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Lobby
