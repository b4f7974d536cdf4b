#pragma once

#include "framework/core/KController.h"
#include "matchmaking/presentation/OpponentSearchModels.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"

namespace Tessaly::Swishvale::Matchmaking {

// Turns the end of the normal search into the lobby's move to the card-selection step.
class OpponentSearchNormalModeController
    : public Tessaly::Mvc::KController<OpponentSearchNormalModeModel, OpponentSearchNormalModeView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnMenuAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e);
};

}  // namespace Tessaly::Swishvale::Matchmaking
