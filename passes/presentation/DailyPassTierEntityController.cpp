/*
 * Turns a tap on a tier row's claim button into a claim request to the daily pass manager, and
 * rereads the player's tier on demand. A claim does not redraw the row by itself: the new state
 * appears once Refresh is called.
 */
#include "passes/presentation/DailyPassTierEntityController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "passes/application/DailyPassManager.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "DailyPassTierEntityController";
}

void DailyPassTierEntityController::OnAddEvents() {
    if (DailyPassTierEntityView* view = View())
        _subscriptions.Add(view->OnRewardClaimClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnRewardClaimClicked(); });
}

void DailyPassTierEntityController::OnRewardClaimClicked() {
    if (!_model) return;
    // The config's Id is preferred; a model without config still claims by the Id in its user
    // data.
    if (auto* manager = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "OnRewardClaimClicked"))
        manager->ClaimReward(_model->DailyPassType, _model->TierConfigData != nullptr
                                                        ? _model->TierConfigData->Id
                                                        : _model->TierUserData.Id);
}

void DailyPassTierEntityController::Refresh() {
    if (!_model) return;
    if (auto* manager = App::AppManagerContainer::Find<App::AppManagerSlot::DailyPass>()) {
        // The matching tier is copied into the model. With no manager, pass or match, the earlier
        // copy stays and the view is still refreshed from it.
        if (const Data::DailyPassUserData* pass = manager->GetDailyPassUserData(_model->DailyPassType))
            for (const Data::DailyPassTierUserData& tier : pass->TierUserDataList)
                if (tier.Id == _model->TierUserData.Id) _model->TierUserData = tier;
    }
    if (DailyPassTierEntityView* view = View()) view->Refresh();
}

}  // namespace Tessaly::Swishvale::Passes
