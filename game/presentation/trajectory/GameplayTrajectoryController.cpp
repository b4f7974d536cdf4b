/*
 * Passes the play field's calls on to the trajectory view and does nothing while there is no view.
 * It drops velocities that cannot be drawn and snap states that bring no change.
 */
#include "game/presentation/trajectory/GameplayTrajectoryController.h"

namespace Tessaly::Swishvale::Game {

void GameplayTrajectoryController::ShowTrajectory() {
    if (GameplayTrajectoryView* view = View()) view->ShowTrajectory();
}

void GameplayTrajectoryController::HideTrajectory() {
    if (GameplayTrajectoryView* view = View()) view->HideTrajectory();
}

void GameplayTrajectoryController::SetPointPositions(Common::HoopSide hoopSide, Platform::Vec3 ballPosition,
                                                     Platform::Vec2 velocity) {
    if (!TrajectoryLine::IsDrawable(velocity)) return;
    if (GameplayTrajectoryView* view = View()) view->SetPointPositions(hoopSide, ballPosition, velocity);
}

void GameplayTrajectoryController::SnapStateChanged(bool isSnapped) {
    GameplayTrajectoryView* view = View();
    // An aim line vibrates on each call with true, so repeats passed on from here would make it
    // vibrate again.
    if (view != nullptr && isSnapped != view->IsSnapped) view->SnapStateChanged(isSnapped);
}

bool GameplayTrajectoryController::IsSnapped() const {
    const GameplayTrajectoryView* view = View();
    return view != nullptr && view->IsSnapped;
}

}  // namespace Tessaly::Swishvale::Game
