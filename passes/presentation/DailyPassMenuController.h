#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "passes/presentation/DailyPassMenuModels.h"
#include "passes/presentation/DailyPassMenuView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

class DailyPassTierListController;
class DailyPassTierListView;

// A daily pass menu: its owner sets the pass's data and IsOpenedFromEventsMenu before each
// show. Back (the button, or the clock once the cycle's end plus the extra claim time has
// passed) returns to the events screen when opened from there, else to the play area; play
// opens the normal-mode courts. The waiting indicator shows while a tier claim is under way;
// a successful claim refreshes every row.
class DailyPassMenuController : public Tessaly::Mvc::KController<DailyPassMenuModel, DailyPassMenuView> {
public:
    DailyPassMenuController();
    ~DailyPassMenuController() override;

    DailyPassTierListController* TierListController() const { return _tierListController.get(); }

    void OnPlayClicked();
    void GoBack();
    // The clock's tick: back once the pass can no longer be claimed.
    void CheckEnd();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }
    virtual std::unique_ptr<DailyPassTierListController> CreateTierListController(
        DailyPassTierListView* view) = 0;

private:
    std::unique_ptr<DailyPassTierListController> _tierListController;
    Platform::Subscriptions _subscriptions;
};

class WorldTourMenuController : public DailyPassMenuController {
protected:
    std::unique_ptr<DailyPassTierListController> CreateTierListController(
        DailyPassTierListView* view) override;
};

class CasinoRoyaleMenuController : public DailyPassMenuController {
protected:
    std::unique_ptr<DailyPassTierListController> CreateTierListController(
        DailyPassTierListView* view) override;
};

}  // namespace Tessaly::Swishvale::Passes
