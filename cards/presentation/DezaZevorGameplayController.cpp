/*
 * Passes events between the board and the manager so that a round advances in steps. A started
 * round refreshes and shuffles the board, and the board's finished shuffle is reported to the
 * manager. The manager's own shuffled event then makes the cards tappable and starts the hint
 * timer. A tap stores its slot and asks the manager to select; the revealed event turns over the
 * card in the stored slot, and a continue after a foul uses that slot again. The board changes on
 * the manager's events, not directly on the tap.
 */
#include "cards/presentation/DezaZevorGameplayController.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/application/data/DezaZevorGiveUpPopupData.h"
#include "framework/timing/KTimer.h"
#include "services/infrastructure/TimerService.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Application::Managers::PopupManager;

constexpr const char* OWNER = "DezaZevorGameplayController";

}  // namespace

// The timer has to exist before OnAddEvents runs, because the stop subscription is skipped while
// it is null and the hint would then not appear.
void DezaZevorGameplayController::OnShow() {
    if (auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnShow"))
        _timer = timers->CreateTimer(TIMER_ID);
}

void DezaZevorGameplayController::OnAddEvents() {
    // The view is optional here: without one, the timer and manager subscriptions are still made,
    // and their handlers check for the view themselves.
    if (DezaZevorGameplayView* view = View()) {
        _subscriptions.Add(view->OnBtnCollectClickedEvent, this,
                           &DezaZevorGameplayController::OnBtnCollectClicked);
        _subscriptions.Add(view->OnHiddenCardsShuffledEvent, this,
                           &DezaZevorGameplayController::OnHiddenCardsShuffled);
        _subscriptions.Add(view->OnHiddenCardItemClickedEvent, this,
                           &DezaZevorGameplayController::OnHiddenCardItemClicked);
    }
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &DezaZevorGameplayController::OnTimerStop);
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(dezaZevor->OnDezaZevorRoundStartedEvent, this,
                           &DezaZevorGameplayController::OnDezaZevorRoundStarted);
        _subscriptions.Add(dezaZevor->OnDezaZevorRoundCardsShuffledEvent, this,
                           &DezaZevorGameplayController::OnDezaZevorRoundCardsShuffled);
        _subscriptions.Add(dezaZevor->OnDezaZevorRoundCardRevealedEvent, this,
                           &DezaZevorGameplayController::OnDezaZevorRoundCardRevealed);
        _subscriptions.Add(dezaZevor->OnDezaZevorRoundFinishedEvent, this,
                           &DezaZevorGameplayController::OnDezaZevorRoundFinished);
        _subscriptions.Add(dezaZevor->OnDezaZevorRoundContinueAfterFoulEvent, this,
                           &DezaZevorGameplayController::OnDezaZevorRoundContinueAfterFoul);
    }
}

void DezaZevorGameplayController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Stopping first makes the full wait count from this call, even if an earlier wait is still
// running. Without a timer there is no hint, but the round goes on.
void DezaZevorGameplayController::StartHintTimer() {
    if (!_timer) return;
    constexpr float HINT_SECONDS = static_cast<float>(App::Config::CARD_DEROD_HAND_ANIM_TIME_THRESHOLD);
    _timer->StopTimer(false);
    _timer->StartTimer(HINT_SECONDS, HINT_SECONDS, false);
}

void DezaZevorGameplayController::OnBtnCollectClicked(Core::KEventSender, const Core::KEventArgs&) {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnBtnCollectClicked");
    auto data = std::make_shared<Data::DezaZevorGiveUpPopupData>();
    // The optional is tested before it is read. With no active run the flag is false, so the popup
    // is opened as for a player who has not failed.
    data->IsUserFailed = dezaZevor != nullptr && dezaZevor->ActiveDezaZevorGameplayData().has_value() &&
                         dezaZevor->ActiveDezaZevorGameplayData()->IsInFailedState;
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(GIVE_UP_POPUP, std::move(data), true));
}

void DezaZevorGameplayController::OnHiddenCardsShuffled(Core::KEventSender, const Core::KEventArgs&) {
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnHiddenCardsShuffled"))
        dezaZevor->RoundCardsShuffled();
}

void DezaZevorGameplayController::OnHiddenCardItemClicked(
    Core::KEventSender, const DezaZevorGameplayHiddenCardItemClickedEventArgs& e) {
    // Stored before the manager is asked, because the revealed event carries no slot and its
    // handler reads this field. If the event is raised within the call, the other order would turn
    // over the previously picked card.
    _cachedClickedHiddenCardItemSlotNumber = e.SlotNumber;
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnHiddenCardItemClicked"))
        dezaZevor->SelectRoundCard();
}

void DezaZevorGameplayController::OnTimerStop(Services::Timer::KTimer&, float) {
    if (DezaZevorGameplayView* view = View()) view->ShowHandAnimations();
}

// The refresh comes before the shuffle, so the animation runs on the new round's cards and not on
// the last one's.
void DezaZevorGameplayController::OnDezaZevorRoundStarted(Core::KEventSender, const Core::KEventArgs&) {
    DezaZevorGameplayView* view = View();
    if (view == nullptr) return;
    view->Refresh();
    view->ShuffleHiddenCards();
}

void DezaZevorGameplayController::OnDezaZevorRoundCardsShuffled(Core::KEventSender, const Core::KEventArgs&) {
    StartHintTimer();
    if (DezaZevorGameplayView* view = View()) view->ActivateHiddenCards();
}

// The timer is stopped before the view is checked, so the wait ends even without a board. Hiding
// the hands then removes a hint that was already showing when the player picked.
void DezaZevorGameplayController::OnDezaZevorRoundCardRevealed(Core::KEventSender, const Core::KEventArgs&) {
    if (_timer) _timer->StopTimer(false);
    DezaZevorGameplayView* view = View();
    if (view == nullptr) return;
    view->HideHandAnimations();
    view->RevealHiddenCard(_cachedClickedHiddenCardItemSlotNumber);
}

void DezaZevorGameplayController::OnDezaZevorRoundFinished(Core::KEventSender, const Core::KEventArgs&) {
    DezaZevorGameplayView* view = View();
    if (view == nullptr) return;
    view->ResetHiddenCards();
    view->RefreshSelectedCardItems();
}

// The stored slot still names the foul card, as it changes only with a tap. After a foul in slot
// 3, the view is told to continue from slot 3, and the hint wait starts anew for the next pick.
void DezaZevorGameplayController::OnDezaZevorRoundContinueAfterFoul(Core::KEventSender,
                                                                    const Core::KEventArgs&) {
    StartHintTimer();
    if (DezaZevorGameplayView* view = View())
        view->ContinueAfterFoulCard(_cachedClickedHiddenCardItemSlotNumber);
}

}  // namespace Tessaly::Swishvale::Cards
