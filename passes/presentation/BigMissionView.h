#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "passes/presentation/MissionModels.h"
#include "passes/presentation/MissionViewParts.h"

namespace Tessaly::Swishvale::Passes {

// The big mission at the top of "TasksPopup": the day's big reward (unscaled), how many of the
// active missions are finished, and the big reward's state. Its claim button raises
// OnClaimClickedEvent. Its task text is the layout's own.
class BigMissionView : public Tessaly::Mvc::KView<BigMissionModel> {
public:
    Core::KEventHandler<> OnClaimClickedEvent;

    void SetSceneReferences(const MissionViewParts::SceneReferences& references) { _references = references; }
    const MissionViewParts::SceneReferences& References() const { return _references; }

    void ShowState();

protected:
    void OnShow() override;
    void OnRefresh() override { ShowState(); }
    void OnHide() override { MissionViewParts::KillTweens(_tweens); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnClaimClicked();

    MissionViewParts::SceneReferences _references;
    Platform::TweenPtr _tweens[2];
};

}  // namespace Tessaly::Swishvale::Passes
