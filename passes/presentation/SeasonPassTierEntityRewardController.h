#pragma once

#include <vector>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "passes/presentation/SeasonPassTierEntityRewardView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
enum class SeasonPassTierRewardType : int;
}

namespace Tessaly::Swishvale::Passes {

class SeasonPassTierGemRewardUI;
class SeasonPassTierGoldRewardUI;
class SeasonPassTierCardRewardUI;
class SeasonPassTierBoxRewardUI;

// A reward widget the container placed: the reward it shows (by id), its side and the widget
// of its kind.
struct SeasonPassTierPlacedRewardUI {
    int RewardId = 0;
    bool IsBottomSided = true;
    Platform::Weak<SeasonPassTierGemRewardUI> Gem;
    Platform::Weak<SeasonPassTierGoldRewardUI> Gold;
    Platform::Weak<SeasonPassTierCardRewardUI> Card;
    Platform::Weak<SeasonPassTierBoxRewardUI> Box;
};

// Places the reward widgets of its track at init (the one-reward container the first reward
// only, at the bottom; the two-reward container the first at the top and the others at the
// bottom), fills and shows them on every show, and passes the claim click and the end of the
// lock opening on to its row. Two rewards of one kind each keep their own widget.
template <typename TModel, typename TView>
class SeasonPassTierEntityRewardController : public Tessaly::Mvc::KController<TModel, TView> {
public:
    Core::KEventHandler<> OnBtnClaimClickedEvent;
    Core::KEventHandler<> OnUnlockAnimationFinishedEvent;

    bool AllowPlayClaimableAnimation() const;
    void PlayClaimableAnimation();
    bool AllowPlayClaimedAnimation() const;
    const std::vector<SeasonPassTierPlacedRewardUI>& PlacedRewardUIs() const { return _rewardUIs; }

protected:
    // The two-reward container places every reward of its list.
    virtual bool PlacesEveryReward() const = 0;
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeRewardUIs();
    void InitRewardUIs();

    std::vector<SeasonPassTierPlacedRewardUI> _rewardUIs;
    Platform::Subscriptions _subscriptions;
};

class SeasonPassTierEntitySingleRewardController
    : public SeasonPassTierEntityRewardController<SeasonPassTierEntitySingleRewardModel,
                                                  SeasonPassTierEntitySingleRewardView> {
protected:
    bool PlacesEveryReward() const override { return false; }
};

class SeasonPassTierEntityDoubleRewardController
    : public SeasonPassTierEntityRewardController<SeasonPassTierEntityDoubleRewardModel,
                                                  SeasonPassTierEntityDoubleRewardView> {
protected:
    bool PlacesEveryReward() const override { return true; }
};

}  // namespace Tessaly::Swishvale::Passes
