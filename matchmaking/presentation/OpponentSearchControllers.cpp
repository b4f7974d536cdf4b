/*
 * Ties each search view's OnMenuAnimationsFinishedEvent to a handler on its controller, and unties
 * it again. Adding and removing pass the same pair, the controller and its member function, and
 * both do nothing when View() returns null. The handlers ignore the sender and arguments and pass
 * their class, method and "LobbyManager" names to Core::Missing.
 */
#include "framework/core/KMissing.h"
#include "matchmaking/presentation/OpponentSearchBlacktopController.h"
#include "matchmaking/presentation/OpponentSearchNormalModeController.h"

// Both search controllers: the hand-over asks the lobby manager for the card-selection step.
namespace Tessaly::Swishvale::Matchmaking {

void OpponentSearchNormalModeController::OnAddEvents() {
    if (OpponentSearchNormalModeView* view = View())
        view->OnMenuAnimationsFinishedEvent.Add(
            this, &OpponentSearchNormalModeController::OnMenuAnimationsFinished);
}

// Names the same controller and member function as OnAddEvents; the two calls have to change
// together, or the added handler would stay on the event.
void OpponentSearchNormalModeController::OnRemoveEvents() {
    if (OpponentSearchNormalModeView* view = View())
        view->OnMenuAnimationsFinishedEvent.Remove(
            this, &OpponentSearchNormalModeController::OnMenuAnimationsFinished);
}

void OpponentSearchNormalModeController::OnMenuAnimationsFinished(Core::KEventSender,
                                                                  const Core::KEventArgs&) {
    // LobbyManager.ChangeMatchmakingMenu(CardSelection)
    Core::Missing("OpponentSearchNormalModeController", "OnMenuAnimationsFinished", "LobbyManager");
}

void OpponentSearchBlacktopController::OnAddEvents() {
    if (OpponentSearchBlacktopView* view = View())
        view->OnMenuAnimationsFinishedEvent.Add(this,
                                                &OpponentSearchBlacktopController::OnMenuAnimationsFinished);
}

// The view is fetched afresh here, not kept from OnAddEvents, so nothing is removed if View() has
// become null in between.
void OpponentSearchBlacktopController::OnRemoveEvents() {
    if (OpponentSearchBlacktopView* view = View())
        view->OnMenuAnimationsFinishedEvent.Remove(
            this, &OpponentSearchBlacktopController::OnMenuAnimationsFinished);
}

void OpponentSearchBlacktopController::OnMenuAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
    // LobbyManager.ChangeMatchmakingMenu(CardSelection)
    Core::Missing("OpponentSearchBlacktopController", "OnMenuAnimationsFinished", "LobbyManager");
}

}  // namespace Tessaly::Swishvale::Matchmaking
