/*
 * Joins the dotted line to the tutorial's view: the two templates build the line's parts and hand
 * them to the view, which starts the line from its model and passes drawing calls on. The view
 * adds the snap state and the test for a wrong direction.
 */
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"

#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr const char* OWNER = "TutorialTrajectoryView";

void BuildLine(Platform::SceneObject& root, bool snapLine) {
    const Game::TrajectoryLine::Parts parts = Game::TrajectoryLine::BuildParts(root, snapLine);
    root.AddBehaviour<TutorialTrajectoryView>()->SetSceneReferences(parts.LeadPoint, parts.PointTemplate);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TutorialTrajectoryView::TEMPLATE{
    "TutorialTrajectoryView", [](Platform::SceneObject& root) { BuildLine(root, false); }};
const Tessaly::Mvc::KViewTemplate TutorialTrajectoryView::SNAP_TEMPLATE{
    "TutorialSnapView", [](Platform::SceneObject& root) { BuildLine(root, true); }};

void TutorialTrajectoryView::SetSceneReferences(Game::TrajectoryPointUI* leadPoint,
                                                Game::TrajectoryPointUI* pointTemplate) {
    _line.SetSceneReferences(leadPoint, pointTemplate);
}

void TutorialTrajectoryView::InitPoints() {
    // Without a model the line is not initialised.
    if (_model) _line.Init(Object(), *_model);
}

void TutorialTrajectoryView::ShowTrajectory() {
    _line.ShowTrajectory();
}

void TutorialTrajectoryView::HideTrajectory() {
    // A hidden line forgets its snap, so it is drawn unsnapped when next shown unless a new snap
    // arrives.
    _isSnapped = false;
    _line.HideTrajectory();
}

// A velocity of (0, 5) or (-2, 5) counts as the wrong way, (3, 5) does not.
void TutorialTrajectoryView::SetPointPositions(Platform::Vec3 ballPosition, Platform::Vec2 velocity) {
    // The hoop is on the right: straight up is the wrong way too.
    _line.SetPointPositions(ballPosition, velocity, velocity.x <= 0.0f, _isSnapped);
}

void TutorialTrajectoryView::SnapStateChanged(bool isSnapped) {
    // Kept because later position and colour updates pass it to the line.
    _isSnapped = isSnapped;
    _line.SnapStateChanged(OWNER, isSnapped);
}

}  // namespace Tessaly::Swishvale::Tutorial
