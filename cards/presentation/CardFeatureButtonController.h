#pragma once

#include "cards/presentation/CardFeatureButtonView.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Cards {

// Home's card-burn button's tap: "Menu_Button_Click" "CardBurn", the press feedback, the card-burn
// manager remembers Home, and the lobby opens the Cards tab on card burning.
class HomeMenuCardBurnButtonController
    : public Tessaly::Mvc::KController<HomeMenuCardBurnButtonModel, HomeMenuCardBurnButtonView> {
public:
    void OnBtnCardBurnClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

// Home's DezaZevor button's tap: as card burning's, for DezaZevor.
class HomeMenuDezaZevorButtonController
    : public Tessaly::Mvc::KController<HomeMenuDezaZevorButtonModel, HomeMenuDezaZevorButtonView> {
public:
    void OnBtnDezaZevorClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

// The Cards tab's card-burn button: its tap is the cards menu's to handle.
class CardsMenuCardBurnButtonController
    : public Tessaly::Mvc::KController<CardsMenuCardBurnButtonModel, CardsMenuCardBurnButtonView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// The Cards tab's DezaZevor button's tap: "Menu_Button_Click" "DezaZevor", the press feedback,
// the DezaZevor manager remembers the Cards tab, and the tab switches to DezaZevor.
class CardsMenuDezaZevorButtonController
    : public Tessaly::Mvc::KController<CardsMenuDezaZevorButtonModel, CardsMenuDezaZevorButtonView> {
public:
    void OnBtnDezaZevorClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
