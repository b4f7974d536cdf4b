/*
 * Switches a click blocker on and off with the tutorial's parts, on the lobby's and the game's
 * tutorial layer alike. Init subscribes to the tutorial manager and DeInit lets go; in between, a
 * part's start shows the blocker and its end hides it.
 */
#include "tutorial/presentation/lobby/TutorialArea.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/presentation/lobby/TutorialOverlayLayout.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Tutorial {

using Application::Managers::TutorialManager;

TESSALY_SCREEN_PART(TutorialArea, LobbyTutorialLayer, 0, &TutorialOverlayLayout::PlaceArea);
TESSALY_SCREEN_PART(TutorialArea, GameTutorialLayer, 0, &TutorialOverlayLayout::PlaceArea);

void TutorialArea::SetSceneReferences(Platform::SceneObject* goClickBlocker) {
    _goClickBlocker = Platform::Weak<Platform::SceneObject>(goClickBlocker);
}

void TutorialArea::Init() {
    // Done before the manager is looked up, so the blocker is off even when there is no tutorial
    // manager to follow.
    DeactivateTutorialArea();
    // Drops the subscriptions of an earlier Init, which would otherwise handle each event twice.
    DeInit();
    TutorialManager* tutorial = App::Need<App::AppManagerSlot::Tutorial>("TutorialArea", "Init");
    if (tutorial == nullptr) return;
    _subscriptions.Add(tutorial->OnTutorialPartStartedEvent, this, &TutorialArea::OnTutorialPartStarted);
    _subscriptions.Add(tutorial->OnTutorialPartFinishedEvent, this, &TutorialArea::OnTutorialPartFinished);
}

void TutorialArea::DeInit() {
    // The blocker keeps its current state here; the next Init hides it.
    _subscriptions.Clear();
}

void TutorialArea::ActivateTutorialArea() {
    if (Platform::SceneObject* blocker = _goClickBlocker.Get()) blocker->SetActive(true);
}

void TutorialArea::DeactivateTutorialArea() {
    if (Platform::SceneObject* blocker = _goClickBlocker.Get()) blocker->SetActive(false);
}

void TutorialArea::OnTutorialPartStarted(Core::KEventSender,
                                         const Application::Managers::TutorialPartStartedEventArgs&) {
    ActivateTutorialArea();
}

void TutorialArea::OnTutorialPartFinished(Core::KEventSender,
                                          const Application::Managers::TutorialPartFinishedEventArgs&) {
    DeactivateTutorialArea();
}

}  // namespace Tessaly::Swishvale::Tutorial
