#pragma once

#include "framework/core/KController.h"
#include "platform/scene/Math.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryModel.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"

namespace Tessaly::Swishvale::Tutorial {

// Feeds the tutorial scene's dotted line, as a match's line controller does. Shown, the line
// starts hidden.
class TutorialTrajectoryController
    : public Tessaly::Mvc::KController<TutorialTrajectoryModel, TutorialTrajectoryView> {
public:
    void ShowTrajectory();
    void HideTrajectory();
    // A velocity of length 0, or one that is not finite, leaves the line as it was.
    void SetPointPositions(Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    // Only a change of the view's snap state reaches it.
    void SnapStateChanged(bool isSnapped);

protected:
    void OnShow() override { HideTrajectory(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Tutorial
