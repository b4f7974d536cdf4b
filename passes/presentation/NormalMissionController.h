#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "passes/presentation/MissionModels.h"
#include "passes/presentation/NormalMissionView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

// A mission row: its claim button shows the loading overlay and asks the tasks manager for
// the mission's reward; every outcome of a task claim reads the mission's state again,
// refreshes the row and hides the overlay.
class NormalMissionController : public Tessaly::Mvc::KController<NormalMissionModel, NormalMissionView> {
public:
    void OnClaimClicked();
    // The mission's state from the manager's live list, then the row's state display.
    void Refresh();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void OnClaimOutcome();

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
