#pragma once

#include "common/HoopSide.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/trajectory/GameplayTrajectoryModel.h"
#include "game/presentation/trajectory/TrajectoryLine.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

class TrajectoryPointUI;

// A match's dotted flight line: the aim line (the player's own shot, with a lead dot, crawling,
// green once snapped and red while pointing away from the player's hoop) or the snap line (the
// assisted shot, dots turned along the path). The view sits at the play field's origin; its
// dots are made when it is shown.
class GameplayTrajectoryView : public Tessaly::Mvc::KView<GameplayTrajectoryModel> {
public:
    // "TrajectoryView" and "SnapView": a root with the view, its lead dot and dot template.
    static const Tessaly::Mvc::KViewTemplate AIM_TEMPLATE;
    static const Tessaly::Mvc::KViewTemplate SNAP_TEMPLATE;

    // The last snap state received.
    bool IsSnapped = false;

    void SetSceneReferences(TrajectoryPointUI* leadPoint, TrajectoryPointUI* pointTemplate);

    // Makes the dots anew from the model (they are made when the view is shown).
    void Init() { InitPoints(); }
    void InitPoints();
    void ShowTrajectory();
    void HideTrajectory();
    // Redraws the line for a ball at `ballPosition` (world) launched with `velocity`; the aim
    // line turns red while the velocity points away from the `hoopSide` hoop.
    void SetPointPositions(Common::HoopSide hoopSide, Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    // Stores the state; the aim line vibrates when it becomes snapped and recolours.
    void SnapStateChanged(bool isSnapped);
    void UpdatePointColors() { _line.UpdatePointColors(IsSnapped); }

    const TrajectoryLine& Line() const { return _line; }

protected:
    void OnShow() override { InitPoints(); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    TrajectoryLine _line;
};

}  // namespace Tessaly::Swishvale::Game
