#pragma once

#include <memory>

#include "cards/presentation/CardsMenuModel.h"
#include "cards/presentation/CardsMenuView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {
struct CardsMenuChangedEventArgs;
}

namespace Tessaly::Swishvale::Cards {

class CardBurnMenuController;
class DezaZevorMenuController;

// The Cards tab: shows the main screen, the card-burn screen or the DezaZevor screen as the
// lobby manager's cards sub-menu says, on every show and every change. Each entry button
// remembers that its feature was opened from this tab and switches the sub-menu to it; the
// feature's close goes back to the tab it was opened from (this tab's main screen, or Home).
class CardsMenuController : public Tessaly::Mvc::KController<CardsMenuModel, CardsMenuView> {
public:
    CardsMenuController();
    ~CardsMenuController() override;

    CardBurnMenuController* CardBurnController() const { return _cardBurnMenuController.get(); }
    DezaZevorMenuController* DezaZevorController() const { return _dezaZevorMenuController.get(); }

    void OnBtnCardBurnClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnDezaZevorClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardBurnHideBtnClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardsMenuChanged(Core::KEventSender sender, const Lobby::CardsMenuChangedEventArgs& e);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitCardsMenuState();

    std::unique_ptr<CardBurnMenuController> _cardBurnMenuController;
    std::unique_ptr<DezaZevorMenuController> _dezaZevorMenuController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
