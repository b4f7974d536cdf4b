#include "tutorial/presentation/lobby/TutorialArea.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Application::Managers::TutorialManager;

void TutorialArea::SetSceneReferences(Platform::SceneObject* goClickBlocker) {
    _goClickBlocker = Platform::Weak<Platform::SceneObject>(goClickBlocker);
}

void TutorialArea::Init() {
    DeactivateTutorialArea();
    DeInit();
    TutorialManager* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    if (tutorial == nullptr) return Core::Missing("TutorialArea", "Init", "TutorialManager");
    tutorial->OnTutorialPartStartedEvent.Add(this, &TutorialArea::OnTutorialPartStarted);
    tutorial->OnTutorialPartFinishedEvent.Add(this, &TutorialArea::OnTutorialPartFinished);
    _subscribed = Platform::Weak<TutorialManager>(tutorial);
}

void TutorialArea::DeInit() {
    if (TutorialManager* tutorial = _subscribed.Get()) {
        tutorial->OnTutorialPartStartedEvent.Remove(this, &TutorialArea::OnTutorialPartStarted);
        tutorial->OnTutorialPartFinishedEvent.Remove(this, &TutorialArea::OnTutorialPartFinished);
    }
    _subscribed = {};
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
