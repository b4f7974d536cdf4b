/*
 * Turns the entry screen's clicks into requests to the DezaZevor manager and ends the waiting
 * state when an answer comes. Entry with gems is a request answered later by a success or failure
 * event; free entry is a direct call without that wait. Closing the screen returns to the lobby
 * tab the manager has remembered. The view's and the manager's events share one subscription set,
 * so they are attached and dropped together.
 */
#include "cards/presentation/DezaZevorEntryController.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "cards/application/DezaZevorManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/scene/SceneObject.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Lobby::LobbyMenu;

constexpr const char* OWNER = "DezaZevorEntryController";

}  // namespace

void DezaZevorEntryController::OnAddEvents() {
    if (DezaZevorEntryView* view = View()) {
        _subscriptions.Add(view->OnBtnHideClickedEvent, this, &DezaZevorEntryController::OnBtnHideClicked);
        _subscriptions.Add(view->OnBtnEntryWithAdClickedEvent, this,
                           &DezaZevorEntryController::OnBtnEntryWithAdClicked);
        _subscriptions.Add(view->OnBtnEntryWithGemClickedEvent, this,
                           &DezaZevorEntryController::OnBtnEntryWithGemClicked);
    }
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnAddEvents")) {
        // Success and failure share one handler, because all this class does with either answer is
        // switch the waiting indicator off.
        _subscriptions.Add(dezaZevor->OnDezaZevorEnterWithGemRequestSucceededEvent, this,
                           &DezaZevorEntryController::OnEnterWithGemRequestAnswered);
        _subscriptions.Add(dezaZevor->OnDezaZevorEnterWithGemRequestFailedEvent, this,
                           &DezaZevorEntryController::OnEnterWithGemRequestAnswered);
    }
}

void DezaZevorEntryController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Does nothing when the view or its indicator is missing, so callers need not check first.
void DezaZevorEntryController::SetWaiting(bool waiting) {
    if (DezaZevorEntryView* view = View())
        if (Platform::SceneObject* indicator = view->GoWaitingResponse()) indicator->SetActive(waiting);
}

// Just one path leaves the indicator alone: the one that sends the request. No connection, too few
// gems, a missing manager or a refused entry all fall through to the SetWaiting(false) at the end.
void DezaZevorEntryController::OnBtnEntryWithGemClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnBtnEntryWithGemClicked";
    if (App::NoConnectionView::CheckInternet(OWNER, STEP)) {
        // Without a model the cost counts as 0. The value serves the gem check and the popup only;
        // the request itself carries no amount.
        const int cost = Model() ? Model()->EntryCost : 0;
        const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, STEP);
        auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, STEP);
        // The gem check comes before AllowEntry, so a player short of gems sees the popup even
        // when entry would be refused anyway.
        if (currency != nullptr && !currency->AllowBuyWithGem(cost)) {
            Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(cost);
        } else if (currency != nullptr && dezaZevor != nullptr && dezaZevor->AllowEntry()) {
            // The indicator stays on until the entry is answered.
            dezaZevor->RequestCommand_DezaZevor_EnterWithGem();
            // Leaving here skips the SetWaiting(false) below; the indicator is then switched off
            // by OnEnterWithGemRequestAnswered.
            return;
        }
    }
    SetWaiting(false);
}

// The manager alone decides whether free entry is allowed; when it refuses, the click has no
// effect here.
void DezaZevorEntryController::OnBtnEntryWithAdClicked(Core::KEventSender, const Core::KEventArgs&) {
    auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnBtnEntryWithAdClicked");
    if (dezaZevor != nullptr && dezaZevor->AllowEntryForFree()) dezaZevor->EnterDezaZevorForFree();
}

void DezaZevorEntryController::OnBtnHideClicked(Core::KEventSender, const Core::KEventArgs&) {
    constexpr const char* STEP = "OnBtnHideClicked";
    // The view has played the click already; the leave plays it once more.
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, STEP);
    auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, STEP);
    if (dezaZevor == nullptr || lobby == nullptr) return;
    // Only Cards and Home are valid ways back. With another remembered menu the lobby stays where
    // it is, so a new tab that can open this screen needs its own case.
    switch (dezaZevor->CachedLobbyMenu()) {
        case LobbyMenu::Cards:
            return lobby->ChangeLobbyMenu(LobbyMenu::Cards);
        case LobbyMenu::Home:
            return lobby->ChangeLobbyMenu(LobbyMenu::Home);
        default:
            return;
    }
}

// Neither the sender nor the arguments are read, so this handler can't tell a success from a
// failure.
void DezaZevorEntryController::OnEnterWithGemRequestAnswered(Core::KEventSender, const Core::KEventArgs&) {
    SetWaiting(false);
}

}  // namespace Tessaly::Swishvale::Cards
