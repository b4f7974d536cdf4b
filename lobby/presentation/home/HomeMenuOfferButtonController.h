#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/presentation/home/HomeMenuOfferButtonModel.h"
#include "lobby/presentation/home/HomeMenuOfferButtonView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {

// The mega deal button's press: "Menu_Button_Click" for "MegaDeal" every time; then, online
// with the store and the offers ready, the player's first mega deal opens in
// "MegaDealOfferPopup" (at once, or queued behind an open popup). Offline shows the
// no-connection toast; a player without a mega deal gets nothing.
class HomeMenuOfferButtonController
    : public Tessaly::Mvc::KController<HomeMenuOfferButtonModel, HomeMenuOfferButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "MegaDeal";
    static constexpr const char* STORE_NOT_INITIALIZED =
        "HomeMenuController: OnBtnOffersClicked: Return: Store is not Initialized!!";
    static constexpr const char* OFFERS_NOT_INITIALIZED =
        "HomeMenuController: OnBtnOffersClicked: Return: Offers are not Initialized!!";

    void OnBtnMegaDealClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnMegaDealClickedHeard(Core::KEventSender, const Core::KEventArgs&) { OnBtnMegaDealClicked(); }

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
