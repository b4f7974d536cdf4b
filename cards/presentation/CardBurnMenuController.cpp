/*
 * Connects the card-burn menu's view to the card-burn and currency managers. A tap goes from the
 * view to the managers, and the results come back as events that redraw the view. The
 * subscriptions share one holder, filled when events are added and emptied when they are removed.
 */
#include "cards/presentation/CardBurnMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "lobby/application/CurrencyManager.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "CardBurnMenuController";

}  // namespace

void CardBurnMenuController::OnAddEvents() {
    if (CardBurnMenuView* view = View())
        _subscriptions.Add(view->OnBtnBurnClickedEvent, this, &CardBurnMenuController::OnBtnBurnClicked);
    // A source that is not there is skipped on its own, and the others are still connected.
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnAddEvents"))
        _subscriptions.Add(burn->OnCardBurnSucceededEvent, this,
                           &CardBurnMenuController::OnCardBurnSucceeded);
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents"))
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this,
                           &CardBurnMenuController::OnCoinValueChanged);
}

void CardBurnMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void CardBurnMenuController::OnBtnBurnClicked(Core::KEventSender, const Core::KEventArgs&) {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnBurnClicked");
    auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnBtnBurnClicked");
    if (burn == nullptr) return;
    // The request returns nothing that is used here; success is handled in OnCardBurnSucceeded.
    // The price check below decides just whether the popup opens, and without the currency manager
    // no popup appears although the request was made.
    burn->RequestBurnSelectedCards();
    const int price = burn->CalculateBurnPrice();
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnBtnBurnClicked");
    if (currency != nullptr && !currency->AllowBuyWithCoin(price))
        Application::Helpers::PopupHelper::ShowNotEnoughCoinPopup(price, false);
}

void CardBurnMenuController::OnCardBurnSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    CardBurnMenuView* view = View();
    if (view == nullptr) return;
    view->Refresh();
    view->InitTexts();
    view->RefreshCardBurnMenuItems();
    view->SetStateBurnCardButtons();
}

// A new balance can change whether the burn is affordable but not which cards are picked, so the
// buttons are updated and the grid is left alone.
void CardBurnMenuController::OnCoinValueChanged(Core::KEventSender,
                                                const Application::Managers::CoinValueChangedEventArgs&) {
    if (CardBurnMenuView* view = View()) view->SetStateBurnCardButtons();
}

}  // namespace Tessaly::Swishvale::Cards
