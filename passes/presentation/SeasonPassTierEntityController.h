#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "passes/presentation/SeasonPassTierEntityModel.h"
#include "passes/presentation/SeasonPassTierEntityView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct SeasonPassTierSkipSuccessEventArgs;
struct SeasonPassTierRewardClaimSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Passes {

class SeasonPassTierEntitySingleRewardController;
class SeasonPassTierEntityDoubleRewardController;

// A tier row: builds the containers of its two tracks (a free one for a free list of at least
// one reward; a premium one of one or two rewards, none for an empty list or three and more),
// turns a claim click into the manager's claim and a skip click into the tier purchase (or
// "NotEnoughGemPopup" with the full cost when the gems fall short), and plays the row's
// animations on the manager's skip and claim successes. Each track's overlay dims it while it
// is Locked, or, without rewards, until the player reaches the tier.
class SeasonPassTierEntityController
    : public Tessaly::Mvc::KController<SeasonPassTierEntityModel, SeasonPassTierEntityView> {
public:
    SeasonPassTierEntityController();
    ~SeasonPassTierEntityController() override;

    void Refresh();
    void RefreshBgOverlays();
    void PlayRewardUnlockAnimation();
    void PlayRewardAvailableAnimation();
    void PlayRewardClaimedAnimation(bool isPremium);
    void OnBtnSkipTierClicked();
    void OnBtnClaimClicked(bool isPremium);

    SeasonPassTierEntitySingleRewardController* FreeRewardController() const {
        return _singleFreePassRewardController.get();
    }
    SeasonPassTierEntitySingleRewardController* PremiumSingleRewardController() const {
        return _singlePremiumPassRewardController.get();
    }
    SeasonPassTierEntityDoubleRewardController* PremiumDoubleRewardController() const {
        return _doublePremiumPassRewardController.get();
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeRewardMVCs();
    void OnTierSkipSucceeded(Core::KEventSender sender,
                             const Application::Managers::SeasonPassTierSkipSuccessEventArgs& e);
    void OnTierRewardClaimSucceeded(
        Core::KEventSender sender, const Application::Managers::SeasonPassTierRewardClaimSuccessEventArgs& e);
    int TierId() const;

    std::unique_ptr<SeasonPassTierEntitySingleRewardController> _singleFreePassRewardController;
    std::unique_ptr<SeasonPassTierEntitySingleRewardController> _singlePremiumPassRewardController;
    std::unique_ptr<SeasonPassTierEntityDoubleRewardController> _doublePremiumPassRewardController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
