#pragma once

#include "framework/core/KController.h"
#include "passes/presentation/DailyPassMenuModels.h"
#include "passes/presentation/DailyPassTierEntityView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

// A tier row: its claim button asks the daily pass manager for the tier's reward.
class DailyPassTierEntityController
    : public Tessaly::Mvc::KController<DailyPassTierEntityModel, DailyPassTierEntityView> {
public:
    void OnRewardClaimClicked();
    // The player's tier read again, then the row's state.
    void Refresh();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
