#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/OpponentSearchModels.h"

namespace Tessaly::Swishvale::Matchmaking {

class OpponentSearchNormalModePlayerInfoUI;
class OpponentSearchNormalModeRewardsUI;
class OpponentSearchNormalModeAnimationController;

// The normal-mode search screen: both panels with the court's fee, the coin counter between
// them, and the animation controller. Shown, it fills the panels and starts the search; when
// the controller's part is over it pays the fees into the counter and, 2.5 s later, raises
// OnMenuAnimationsFinishedEvent: the hand-over to the card selection.
class OpponentSearchNormalModeView : public Tessaly::Mvc::KView<OpponentSearchNormalModeModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "OpponentSearchNormalModeView"
    static constexpr float ALL_ANIMATIONS_FINISHED_DELAY = 2.5f;
    static constexpr float REWARDS_DELAY = 0.5f;

    Core::KEventHandler<> OnMenuAnimationsFinishedEvent;

    struct SceneReferences {
        OpponentSearchNormalModePlayerInfoUI* PlayerInfoUI = nullptr;
        OpponentSearchNormalModePlayerInfoUI* OpponentInfoUI = nullptr;
        OpponentSearchNormalModeRewardsUI* RewardsUI = nullptr;
        OpponentSearchNormalModeAnimationController* AnimationController = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void InitContent();
    void InitAnimations();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void AllAnimationsFinished();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Matchmaking
