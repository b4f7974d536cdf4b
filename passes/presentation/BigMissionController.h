#pragma once

#include "framework/core/KController.h"
#include "passes/presentation/BigMissionView.h"
#include "passes/presentation/MissionModels.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

// The big mission: its claim button shows the loading overlay and asks the tasks manager for
// the big reward; every outcome of a task claim or a big claim refreshes it and hides the
// overlay.
class BigMissionController : public Tessaly::Mvc::KController<BigMissionModel, BigMissionView> {
public:
    void OnClaimClicked();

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
