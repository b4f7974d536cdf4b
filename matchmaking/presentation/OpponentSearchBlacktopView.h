#pragma once

#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/OpponentSearchModels.h"
#include "matchmaking/presentation/OpponentSearchView.h"

namespace Tessaly::Swishvale::Matchmaking {

class OpponentSearchPlayerInfoUI;
class OpponentSearchRewardsUI;
class OpponentSearchBlacktopAnimationController;

extern template class OpponentSearchView<OpponentSearchBlacktopModel, OpponentSearchPlayerInfoUI,
                                         OpponentSearchRewardsUI, OpponentSearchBlacktopAnimationController>;

// The Blacktop search screen: both panels without a fee and the crown counter. When the
// controller's part is over it counts the crowns up and, 2.0 s later, raises
// OnMenuAnimationsFinishedEvent.
class OpponentSearchBlacktopView
    : public OpponentSearchView<OpponentSearchBlacktopModel, OpponentSearchPlayerInfoUI,
                                OpponentSearchRewardsUI, OpponentSearchBlacktopAnimationController> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "OpponentSearchBlacktopView"
    static constexpr float ALL_ANIMATIONS_FINISHED_DELAY = 2.0f;

    void InitContent() override;

protected:
    void OnAnimationsFinished(Core::KEventSender sender, const Core::KEventArgs& e) override;
};

}  // namespace Tessaly::Swishvale::Matchmaking
