#pragma once

#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/OpponentSearchModels.h"
#include "matchmaking/presentation/OpponentSearchView.h"

namespace Tessaly::Swishvale::Matchmaking {

class OpponentSearchNormalModePlayerInfoUI;
class OpponentSearchNormalModeRewardsUI;
class OpponentSearchNormalModeAnimationController;

extern template class OpponentSearchView<OpponentSearchNormalModeModel, OpponentSearchNormalModePlayerInfoUI,
                                         OpponentSearchNormalModeRewardsUI,
                                         OpponentSearchNormalModeAnimationController>;

// The normal-mode search screen: both panels with the court's fee, the coin counter between
// them, and the animation controller. Shown, it fills the panels and starts the search; when
// the controller's part is over it pays the fees into the counter and, 2.5 s later, raises
// OnMenuAnimationsFinishedEvent: the hand-over to the card selection.
class OpponentSearchNormalModeView
    : public OpponentSearchView<OpponentSearchNormalModeModel, OpponentSearchNormalModePlayerInfoUI,
                                OpponentSearchNormalModeRewardsUI,
                                OpponentSearchNormalModeAnimationController> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "OpponentSearchNormalModeView"
    static constexpr float ALL_ANIMATIONS_FINISHED_DELAY = 2.5f;

    void InitContent() override;

protected:
    void OnAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e) override;
};

}  // namespace Tessaly::Swishvale::Matchmaking
