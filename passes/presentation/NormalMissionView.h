#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/MissionModels.h"
#include "passes/presentation/MissionViewParts.h"

namespace Tessaly::Swishvale::Passes {

// One mission row of "TasksPopup" (the row template "NormalMissionView"): its reward (a box
// ends the walk of the rewards; gems as configured, gold scaled by the day count), progress,
// description and state. Its claim button raises OnClaimClickedEvent.
class NormalMissionView : public Tessaly::Mvc::KView<NormalMissionModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NormalMissionView"

    Core::KEventHandler<> OnClaimClickedEvent;

    void SetSceneReferences(const MissionViewParts::SceneReferences& references) { _references = references; }
    const MissionViewParts::SceneReferences& References() const { return _references; }

    // The state display only.
    void ShowState();

protected:
    void OnShow() override;
    void OnRefresh() override { ShowState(); }
    void OnHide() override { MissionViewParts::KillTweens(_tweens); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void ShowReward();
    void OnBtnClaimClicked();

    MissionViewParts::SceneReferences _references;
    Platform::TweenPtr _tweens[2];
};

}  // namespace Tessaly::Swishvale::Passes
