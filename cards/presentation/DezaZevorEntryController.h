#pragma once

#include "cards/presentation/DezaZevorEntryModel.h"
#include "cards/presentation/DezaZevorEntryView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Cards {

// The DezaZevor entry: a gem press asks the manager to enter when the device is online
// (otherwise the lobby's no-connection toast), the gems cover the price (otherwise the
// not-enough-gem popup) and no run is active. Leaving returns to the lobby tab DezaZevor was
// opened from.
class DezaZevorEntryController : public Tessaly::Mvc::KController<DezaZevorEntryModel, DezaZevorEntryView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnHideClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnEntryWithAdClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnEntryWithGemClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnEnterWithGemRequestAnswered(Core::KEventSender sender, const Core::KEventArgs& e);
    void SetWaiting(bool waiting);

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
