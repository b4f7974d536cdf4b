#pragma once

#include "cards/presentation/CardBurnMenuModel.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct CoinValueChangedEventArgs;
}

namespace Tessaly::Swishvale::Cards {

// The card-burn menu's controller: the burn tap asks the card-burn manager for the burn and,
// when the coins are short, opens the not-enough-coin popup with the missing amount; after a
// confirmed burn it redraws the amounts and the grid; any coin change redraws the burn button.
class CardBurnMenuController : public Tessaly::Mvc::KController<CardBurnMenuModel, CardBurnMenuView> {
public:
    void OnBtnBurnClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnCardBurnSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCoinValueChanged(Core::KEventSender sender,
                            const Application::Managers::CoinValueChangedEventArgs& e);

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
