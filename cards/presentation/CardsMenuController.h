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
class CardConfigMenuController;
class DezaZevorMenuController;
class CardsMenuCardBurnButtonController;
class CardsMenuDezaZevorButtonController;

// The Cards tab: on every show and every change of the lobby manager's cards sub-menu it shows
// the collection with the two entry buttons (Info and Config alike), the card-burn screen or
// the DezaZevor screen. Showing it clears the tab's "new" badge. A card's tap opens
// "CardInfoPopup" at once; the card-burn button remembers that card burning was opened from
// this tab, and card burning's close goes back to the tab it was opened from (this tab's
// collection, or Home). In a developer build (the debug switch on) the collection also shows the
// config button: it sets the Config sub-menu and then shows the card tuning editor over the
// collection, until the next sub-menu or tab change hides it.
class CardsMenuController : public Tessaly::Mvc::KController<CardsMenuModel, CardsMenuView> {
public:
    CardsMenuController();
    ~CardsMenuController() override;

    CardBurnMenuController* CardBurnController() const { return _cardBurnMenuController.get(); }
    DezaZevorMenuController* DezaZevorController() const { return _dezaZevorMenuController.get(); }
    CardConfigMenuController* CardConfigController() const { return _cardConfigMenuController.get(); }
    CardsMenuCardBurnButtonController* CardBurnButtonController() const {
        return _cardBurnButtonController.get();
    }
    CardsMenuDezaZevorButtonController* DezaZevorButtonController() const {
        return _dezaZevorButtonController.get();
    }

    void OnBtnCardBurnClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnConfigClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardItemSlotBtnClicked(Core::KEventSender sender, const CardsMenuItemSlotBtnClickedEventArgs& e);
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
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();
    void InitCardsMenuState();

    std::unique_ptr<CardsMenuCardBurnButtonController> _cardBurnButtonController;
    std::unique_ptr<CardsMenuDezaZevorButtonController> _dezaZevorButtonController;
    std::unique_ptr<CardBurnMenuController> _cardBurnMenuController;
    std::unique_ptr<DezaZevorMenuController> _dezaZevorMenuController;
    std::unique_ptr<CardConfigMenuController> _cardConfigMenuController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
