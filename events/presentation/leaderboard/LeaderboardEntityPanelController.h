#pragma once

#include "events/presentation/leaderboard/LeaderboardEntityPanelModel.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Events {

// Shows the table its host built the model for; showing makes it fully visible and touchable.
class LeaderboardEntityPanelController
    : public Tessaly::Mvc::KController<LeaderboardEntityPanelModel, LeaderboardEntityPanelView> {
public:
    // Alpha and touchability of the whole table: the game-end popup keeps the finished table
    // hidden until its animation has run.
    void RefreshCanvasGroup(float alpha, bool interactable);

protected:
    void OnShow() override { RefreshCanvasGroup(1.0f, true); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Events
