#pragma once

#include "common/HoopSide.h"
#include "framework/core/KController.h"
#include "game/presentation/trajectory/GameplayTrajectoryModel.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

// Feeds one of the match's dotted lines. Shown, the line starts hidden; the play field's
// controller then draws it from each launch velocity and snap state.
class GameplayTrajectoryController
    : public Tessaly::Mvc::KController<GameplayTrajectoryModel, GameplayTrajectoryView> {
public:
    void ShowTrajectory();
    void HideTrajectory();
    // A velocity of length 0, or one that is not finite, leaves the line as it was.
    void SetPointPositions(Common::HoopSide hoopSide, Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    // Only a change of the view's snap state reaches it.
    void SnapStateChanged(bool isSnapped);
    // The view's snap state; false without a view.
    bool IsSnapped() const;

protected:
    void OnShow() override { HideTrajectory(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Game
