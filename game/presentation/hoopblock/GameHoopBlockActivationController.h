#pragma once

#include "framework/core/KController.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationModel.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Game {

// Raises the player's hoop block when the button is pressed and the module allows it; a
// press at any other time does nothing beyond the view's click feedback.
class GameHoopBlockActivationController
    : public Tessaly::Mvc::KController<GameHoopBlockActivationModel, GameHoopBlockActivationView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnBlockClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
