#pragma once

#include "framework/core/KController.h"
#include "matchmaking/presentation/OpponentSearchBlacktopView.h"
#include "matchmaking/presentation/OpponentSearchModels.h"

namespace Tessaly::Swishvale::Matchmaking {

// Turns the end of the Blacktop search into the lobby's move to the card-selection step.
class OpponentSearchBlacktopController
    : public Tessaly::Mvc::KController<OpponentSearchBlacktopModel, OpponentSearchBlacktopView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnMenuAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e);
};

}  // namespace Tessaly::Swishvale::Matchmaking
