/*
 * Builds the aim and snap line views and forwards their calls to a TrajectoryLine, which does the
 * drawing. The view adds what the line does not work out itself: the snap state and whether the
 * shot points away from the hoop. The model has to be set before InitPoints, or no dots are made.
 */
#include "game/presentation/trajectory/GameplayTrajectoryView.h"

#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::HoopSide;

constexpr const char* OWNER = "GameplayTrajectoryView";

// `snapLine` only picks the looks of the dots; how the line behaves follows IsSnapContainer in the
// model, so the two have to agree.
void BuildLine(Platform::SceneObject& root, bool snapLine) {
    const TrajectoryLine::Parts parts = TrajectoryLine::BuildParts(root, snapLine);
    root.AddBehaviour<GameplayTrajectoryView>()->SetSceneReferences(parts.LeadPoint, parts.PointTemplate);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate GameplayTrajectoryView::AIM_TEMPLATE{
    "TrajectoryView", [](Platform::SceneObject& root) { BuildLine(root, false); }};
const Tessaly::Mvc::KViewTemplate GameplayTrajectoryView::SNAP_TEMPLATE{
    "SnapView", [](Platform::SceneObject& root) { BuildLine(root, true); }};

void GameplayTrajectoryView::SetSceneReferences(TrajectoryPointUI* leadPoint,
                                                TrajectoryPointUI* pointTemplate) {
    _line.SetSceneReferences(leadPoint, pointTemplate);
}

void GameplayTrajectoryView::InitPoints() {
    if (_model) _line.Init(Object(), *_model);
}

void GameplayTrajectoryView::ShowTrajectory() {
    _line.ShowTrajectory();
}

void GameplayTrajectoryView::HideTrajectory() {
    // Cleared here so that the controller's check for a change lets the next snap through.
    IsSnapped = false;
    _line.HideTrajectory();
}

void GameplayTrajectoryView::SetPointPositions(HoopSide hoopSide, Platform::Vec3 ballPosition,
                                               Platform::Vec2 velocity) {
    // A purely vertical shot, x = 0, never counts as the wrong way.
    const bool wrongWay = (hoopSide == HoopSide::Right && velocity.x < 0.0f) ||
                          (hoopSide == HoopSide::Left && velocity.x > 0.0f);
    _line.SetPointPositions(ballPosition, velocity, wrongWay, IsSnapped);
}

void GameplayTrajectoryView::SnapStateChanged(bool isSnapped) {
    IsSnapped = isSnapped;
    _line.SnapStateChanged(OWNER, isSnapped);
}

}  // namespace Tessaly::Swishvale::Game
