#pragma once

#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/trajectory/TrajectoryLine.h"
#include "platform/scene/Math.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryModel.h"

namespace Tessaly::Swishvale::Game {
class TrajectoryPointUI;
}

namespace Tessaly::Swishvale::Tutorial {

// The tutorial scene's dotted line, drawn as a match's line. The tutorial's hoop is always on
// the right: a shot that does not fly to the right points the wrong way.
class TutorialTrajectoryView : public Tessaly::Mvc::KView<TutorialTrajectoryModel> {
public:
    // "TutorialTrajectoryView": the aim line's look. "TutorialSnapView": the snap line's.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    static const Tessaly::Mvc::KViewTemplate SNAP_TEMPLATE;

    void SetSceneReferences(Game::TrajectoryPointUI* leadPoint, Game::TrajectoryPointUI* pointTemplate);

    bool IsSnapped() const { return _isSnapped; }

    void Init() { InitPoints(); }
    void InitPoints();
    void ShowTrajectory();
    void HideTrajectory();
    void SetPointPositions(Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    void SnapStateChanged(bool isSnapped);
    void UpdatePointColors() { _line.UpdatePointColors(_isSnapped); }

    const Game::TrajectoryLine& Line() const { return _line; }

protected:
    void OnShow() override { InitPoints(); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    Game::TrajectoryLine _line;
    bool _isSnapped = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
