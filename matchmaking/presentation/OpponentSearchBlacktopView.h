#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/OpponentSearchModels.h"

namespace Tessaly::Swishvale::Matchmaking {

class OpponentSearchPlayerInfoUI;
class OpponentSearchRewardsUI;
class OpponentSearchBlacktopAnimationController;

// The Blacktop search screen: both panels without a fee and the crown counter. When the
// controller's part is over it counts the crowns up and, 2.0 s later, raises
// OnMenuAnimationsFinishedEvent.
class OpponentSearchBlacktopView : public Tessaly::Mvc::KView<OpponentSearchBlacktopModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "OpponentSearchBlacktopView"
    static constexpr float ALL_ANIMATIONS_FINISHED_DELAY = 2.0f;
    static constexpr float REWARDS_DELAY = 0.5f;

    Core::KEventHandler<> OnMenuAnimationsFinishedEvent;

    struct SceneReferences {
        OpponentSearchPlayerInfoUI* PlayerInfoUI = nullptr;
        OpponentSearchPlayerInfoUI* OpponentInfoUI = nullptr;
        OpponentSearchRewardsUI* RewardsUI = nullptr;
        OpponentSearchBlacktopAnimationController* AnimationController = nullptr;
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
