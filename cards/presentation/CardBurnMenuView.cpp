/*
 * Runs the burn screen as a thin layer over the card-burn manager: taps in the grid and the pile
 * change the manager's selection, and the handlers here then reread gems, price and permissions
 * from it. A burn tap covers and locks the screen before it raises OnBtnBurnClickedEvent, and the
 * manager answers with a success or a failure event. Success goes on through three animation
 * handlers that empty the pile, start the gems and unlock, while failure unlocks directly. A
 * missing manager counts as nothing picked and nothing allowed.
 */
#include "cards/presentation/CardBurnMenuView.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardBurnManager.h"
#include "cards/presentation/CardBurnCurrencyAnimController.h"
#include "cards/presentation/CardBurnDiscardMenuItemContainerUI.h"
#include "cards/presentation/CardBurnMenuItem.h"
#include "cards/presentation/CardBurnSelectionMenuItemContainerUI.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "store/presentation/StoreHelper.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "CardBurnMenuView";
constexpr const char* STORE_NOT_INITIALIZED = "Store is not Initialized!!";

// Binds a click to a view method through a weak pointer, so a click that comes after the view is
// gone does nothing. A null button is skipped.
template <typename TView>
void Listen(UI::Controls::KButton* button, TView* view, void (TView::*handler)()) {
    if (button == nullptr) return;
    button->AddOnClickListener([self = Platform::Weak<TView>(view), handler] {
        if (TView* v = self.Get()) (v->*handler)();
    });
}

}  // namespace

void CardBurnMenuView::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    // The hook names must equal the event names put into the burn clip, which is why both sides
    // use the same constants. The hooks are added here and not in OnAddEvents, so OnRemoveEvents
    // leaves them in place.
    if (Platform::AnimationPlayer* animator = _references.AnimatorCardBurn) {
        const Platform::Weak<CardBurnMenuView> self(this);
        animator->AddHook(this, PLAY_EVENT, [self] {
            if (CardBurnMenuView* view = self.Get()) view->OnPlayCardBurnAnimation();
        });
        animator->AddHook(this, GEM_EVENT, [self] {
            if (CardBurnMenuView* view = self.Get()) view->OnPlayCardBurnGemAnimation();
        });
        animator->AddHook(this, STOP_EVENT, [self] {
            if (CardBurnMenuView* view = self.Get()) view->OnStopCardBurnAnimation();
        });
    }
}

void CardBurnMenuView::OnShow() {
    // The cells look up their entries in the manager's list, so it is filled before the grid is
    // shown and before the price and the burn button are read.
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnShow")) burn->InitCardBurnDataList();
    if (CardBurnDiscardMenuItemContainerUI* pile = _references.DiscardContainer) pile->Show();
    if (CardBurnSelectionMenuItemContainerUI* grid = _references.SelectionContainer) grid->Show();
    InitTexts();
    SetStateBurnCardButtons();
}

void CardBurnMenuView::OnHide() {
    // The item subscriptions go before the items do.
    _subscriptions.Clear();
    if (CardBurnDiscardMenuItemContainerUI* pile = _references.DiscardContainer) pile->Hide();
    if (CardBurnSelectionMenuItemContainerUI* grid = _references.SelectionContainer) grid->Hide();
}

void CardBurnMenuView::OnAddEvents() {
    Listen(_references.BtnBurn, this, &CardBurnMenuView::OnBtnBurnClicked);
    Listen(_references.BtnHide, this, &CardBurnMenuView::OnBtnHideClicked);
    Listen(_references.BtnGetCoins, this, &CardBurnMenuView::OnBtnNotEnoughCoinsClicked);
    // The event belongs to each cell, so this covers the cells the grid holds at this moment; a
    // cell made later would need its own subscription.
    if (CardBurnSelectionMenuItemContainerUI* grid = _references.SelectionContainer)
        for (CardBurnMenuItem* item : grid->CardBurnMenuItemList())
            _subscriptions.Add(item->OnCardBurnItemBtnClickedEvent, this,
                               &CardBurnMenuView::OnCardBurnItemBtnClicked);
    if (CardBurnDiscardMenuItemContainerUI* pile = _references.DiscardContainer)
        _subscriptions.Add(pile->OnCardBurnDiscardMenuItemClickedRefreshUIEvent, this,
                           &CardBurnMenuView::OnCardBurnDiscardMenuItemClickedRefreshUI);
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(burn->OnCardBurnSucceededEvent, this, &CardBurnMenuView::OnCardBurnSucceeded);
        // Both failure events lead to the same handler, since either way the screen just has to be
        // given back.
        _subscriptions.Add(burn->OnCardBurnFailedEvent, this, &CardBurnMenuView::OnCardBurnFailed);
        _subscriptions.Add(burn->OnCardBurnRequestFailedEvent, this, &CardBurnMenuView::OnCardBurnFailed);
    }
}

void CardBurnMenuView::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnBurn, _references.BtnHide, _references.BtnGetCoins})
        if (button != nullptr) button->RemoveOnClickListener();
    // OnHide clears the same set; whichever runs second finds it empty.
    _subscriptions.Clear();
}

void CardBurnMenuView::InitTexts() {
    auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "InitTexts");
    const int gems = burn != nullptr ? burn->CalculateBurnGemRewardAmount() : 0;
    const int price = burn != nullptr ? burn->CalculateBurnPrice() : 0;
    if (BorderedText* text = _references.TxtGemAmount) text->SetText(std::to_string(gems));
    // The price goes into both looks of the burn button, so it is right whichever of them is
    // showing.
    if (BorderedText* text = _references.TxtGoldAmount) text->SetText(std::to_string(price));
    if (BorderedText* text = _references.TxtDisabledGoldAmount) text->SetText(std::to_string(price));
}

void CardBurnMenuView::SetStateBurnCardButtons() {
    auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "SetStateBurnCardButtons");
    if (UI::Controls::KButton* button = _references.BtnBurn)
        button->SetDisable(burn == nullptr || !burn->AllowCardBurn());
}

void CardBurnMenuView::SetStateContainers() {
    // Both panels are hidden first so that one alone is shown afterwards, whichever was up before.
    // Without a manager it is the info panel.
    UI::Controls::SetShown(_references.BurnContainer, false);
    UI::Controls::SetShown(_references.InfoContainer, false);
    auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "SetStateContainers");
    const bool picked = burn != nullptr && burn->AllowDiscardCardContainer();
    UI::Controls::SetShown(picked ? _references.BurnContainer : _references.InfoContainer, true);
}

void CardBurnMenuView::RefreshCardBurnMenuItems() {
    if (CardBurnSelectionMenuItemContainerUI* grid = _references.SelectionContainer)
        for (CardBurnMenuItem* item : grid->CardBurnMenuItemList()) item->Refresh();
}

void CardBurnMenuView::SetLocked(bool locked) {
    if (CardBurnSelectionMenuItemContainerUI* grid = _references.SelectionContainer) {
        if (locked)
            grid->SetMenuItemInteractableDisable();
        else
            grid->SetMenuItemInteractableEnable();
    }
    if (CardBurnDiscardMenuItemContainerUI* pile = _references.DiscardContainer) {
        if (locked)
            pile->SetDiscardItemInteractableDisable();
        else
            pile->SetDiscardItemInteractableEnable();
    }
}

void CardBurnMenuView::OnBtnBurnClicked() {
    UI::Controls::SetShown(_references.WaitingResponse, true);
    if (UI::Controls::KButton* hide = _references.BtnHide) hide->Object().SetActive(false);
    SetStateContainers();
    // No second request, no pick and no put-back until this one is answered.
    if (UI::Controls::KButton* burn = _references.BtnBurn) burn->SetInteractable(false);
    SetLocked(true);
    // Raised last: if a listener gets its answer within this call, OnCardBurnFailed unlocks a
    // screen that is already locked, and no later line here locks it again.
    Extensions::KExtensions::Raise(OnBtnBurnClickedEvent, this);
}

void CardBurnMenuView::OnBtnHideClicked() {
    Extensions::KExtensions::Raise(OnCardBurnHideBtnClickedEvent, this);
    // Chosen after the event, so the panel matches the selection that the listeners leave behind.
    SetStateContainers();
}

void CardBurnMenuView::OnBtnNotEnoughCoinsClicked() {
    // Without a ready store the tap ends here, before the feedback and before the lobby is asked
    // to change screens.
    if (!App::ServiceContainer::IsStoreInitialized()) {
        Platform::Log::Info(STORE_NOT_INITIALIZED);
        return;
    }
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnNotEnoughCoinsClicked");
    if (auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnBtnNotEnoughCoinsClicked"))
        lobby->ShowStore();
    Store::StoreHelper::StoreMenuSnapRequest(Store::StoreProductType::Gold);
    SetStateContainers();
}

// The tapped cell has already redrawn itself in its own Init before raising the event, so the grid
// is not refreshed here.
void CardBurnMenuView::OnCardBurnItemBtnClicked(Core::KEventSender, const Core::KEventArgs&) {
    InitTexts();
    SetStateContainers();
    SetStateBurnCardButtons();
}

// A copy put back changes the count of a grid cell that was not tapped itself, so here the cells
// are refreshed too.
void CardBurnMenuView::OnCardBurnDiscardMenuItemClickedRefreshUI(Core::KEventSender,
                                                                 const Core::KEventArgs&) {
    InitTexts();
    RefreshCardBurnMenuItems();
    SetStateContainers();
    SetStateBurnCardButtons();
}

void CardBurnMenuView::OnCardBurnSucceeded(Core::KEventSender, const Core::KEventArgs&) {
    if (UI::Controls::KButton* burn = _references.BtnBurn) burn->SetInteractable(true);
    // Both panels go while the burn plays; OnStopCardBurnAnimation picks one again through
    // SetStateContainers.
    UI::Controls::SetShown(_references.InfoContainer, false);
    UI::Controls::SetShown(_references.BurnContainer, false);
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnCardBurnSucceeded"))
        currency->RefreshCoinUI();
    Platform::AnimationPlayer* animator = _references.AnimatorCardBurn;
    // The trigger starts the clip whose events call the three handlers below. An inactive animator
    // would not play it, and the waiting cover and the locks would stay, hence the direct calls in
    // the clip's order.
    if (animator != nullptr && animator->IsActiveAndEnabled()) {
        animator->SetTrigger(_allowCardBurnAnimation);
        return;
    }
    // Without its animation the burn ends at once.
    OnPlayCardBurnAnimation();
    OnPlayCardBurnGemAnimation();
    OnStopCardBurnAnimation();
}

// Undoes what OnBtnBurnClicked did to the cover, the burn button, the close button and the locks.
// The selection is not touched here, and neither are the texts that depend on it.
void CardBurnMenuView::OnCardBurnFailed(Core::KEventSender, const Core::KEventArgs&) {
    UI::Controls::SetShown(_references.WaitingResponse, false);
    if (UI::Controls::KButton* burn = _references.BtnBurn) burn->SetInteractable(true);
    if (UI::Controls::KButton* hide = _references.BtnHide) hide->Object().SetActive(true);
    SetLocked(false);
}

void CardBurnMenuView::OnPlayCardBurnAnimation() {
    SetLocked(true);
    if (CardBurnDiscardMenuItemContainerUI* pile = _references.DiscardContainer)
        pile->HideCardBurnDiscardMenuItem();
}

void CardBurnMenuView::OnPlayCardBurnGemAnimation() {
    if (CardBurnCurrencyAnimController* gems = _references.CurrencyAnimController)
        gems->PlayCardBurnGemAnimation();
}

// The last step of a successful burn. Nothing earlier on that path brings back the close button or
// lifts the cover, so the clip has to reach this event.
void CardBurnMenuView::OnStopCardBurnAnimation() {
    SetStateContainers();
    SetLocked(false);
    if (UI::Controls::KButton* hide = _references.BtnHide) hide->Object().SetActive(true);
    UI::Controls::SetShown(_references.WaitingResponse, false);
}

}  // namespace Tessaly::Swishvale::Cards
