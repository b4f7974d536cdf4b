/*
 * Binds the pinned row's model type to its view type and adds nothing of its own: the four
 * lifecycle hooks are empty, so there are no subscriptions to undo.
 */
#pragma once

#include "events/presentation/leaderboard/LeaderboardEntityModel.h"
#include "events/presentation/leaderboard/LeaderboardEntityView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Events {

// The pinned row's triplet; the view draws everything.
class LeaderboardEntityController
    : public Tessaly::Mvc::KController<LeaderboardEntityModel, LeaderboardEntityView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Events
