/*
 * Passes calls for the dotted line on to the view and drops them while there is no view, filtering
 * out velocities that cannot be drawn and snap states that bring no change.
 */
#include "tutorial/presentation/trajectory/TutorialTrajectoryController.h"

#include "game/presentation/trajectory/TrajectoryLine.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialTrajectoryController::ShowTrajectory() {
    if (TutorialTrajectoryView* view = View()) view->ShowTrajectory();
}

void TutorialTrajectoryController::HideTrajectory() {
    if (TutorialTrajectoryView* view = View()) view->HideTrajectory();
}

void TutorialTrajectoryController::SetPointPositions(Platform::Vec3 ballPosition, Platform::Vec2 velocity) {
    if (!Game::TrajectoryLine::IsDrawable(velocity)) return;
    if (TutorialTrajectoryView* view = View()) view->SetPointPositions(ballPosition, velocity);
}

void TutorialTrajectoryController::SnapStateChanged(bool isSnapped) {
    TutorialTrajectoryView* view = View();
    // The view holds the state compared here, and hiding the line resets it to false, so a true
    // after a hide counts as a change again.
    if (view != nullptr && isSnapped != view->IsSnapped()) view->SnapStateChanged(isSnapped);
}

}  // namespace Tessaly::Swishvale::Tutorial
