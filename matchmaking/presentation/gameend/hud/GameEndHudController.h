#pragma once

#include "framework/core/KController.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudModel.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudView.h"

namespace Tessaly::Swishvale::Matchmaking {

// The bars' controller: the match-end controller shows and hides the row through it; the
// view does the rest.
class GameEndHudController : public Tessaly::Mvc::KController<GameEndHudModel, GameEndHudView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Matchmaking
