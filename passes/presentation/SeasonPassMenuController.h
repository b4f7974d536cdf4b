#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "passes/presentation/SeasonPassMenuModel.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

class SeasonPassTierController;

// The season pass menu, hosted by the lobby's Home tab and by the match-end screen. It buys
// nothing and goes nowhere: its activate and hide buttons come out as its two events (hide
// also when the season ends while it is open), and the host answers them. It owns the tier
// list, built at init for the manager's record, and shows the waiting overlay from the
// manager's overlay request until the claim or skip it announced succeeds or fails.
class SeasonPassMenuController : public Tessaly::Mvc::KController<SeasonPassMenuModel, SeasonPassMenuView> {
public:
    Core::KEventHandler<> OnBtnActivateClickedEvent;
    Core::KEventHandler<> OnBtnHideClickedEvent;

    SeasonPassMenuController();
    ~SeasonPassMenuController() override;

    // The tier list takes the menu model's record and is rebuilt (not shown).
    void ResetSeasonPass();
    SeasonPassTierController* TierController() const { return _seasonPassTierController.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void RefreshThenHideOverlay();
    void HideOverlay();

    std::unique_ptr<SeasonPassTierController> _seasonPassTierController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
