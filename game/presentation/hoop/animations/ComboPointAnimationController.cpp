/*
 * Shows a container for the length of one clip. OnPlay subscribes to the clip's end before it
 * activates the container, and the end handler unsubscribes and goes through Stop(), which hides
 * the container and clears the playing flag.
 */
#include "game/presentation/hoop/animations/ComboPointAnimationController.h"

#include "platform/scene/SceneObject.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Game {

void ComboPointAnimationController::SetSceneReferences(Platform::SceneObject* animationContainer,
                                                       UI::Views::AnimViewController* animViewController) {
    _animationContainer = animationContainer;
    _animViewController = animViewController;
}

void ComboPointAnimationController::OnPlay() {
    if (UI::Views::AnimViewController* view = _animViewController.Get()) {
        // OnStop leaves the subscription in place, so an effect stopped early still has one here;
        // clearing it keeps a single end handler per clip.
        _subscriptions.Clear();
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &ComboPointAnimationController::OnAnimationFinished);
    }
    if (Platform::SceneObject* container = _animationContainer.Get()) container->SetActive(true);
}

void ComboPointAnimationController::OnStop() {
    if (Platform::SceneObject* container = _animationContainer.Get()) container->SetActive(false);
}

void ComboPointAnimationController::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    RemoveEvents();
    Stop();
}

void ComboPointAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

void ComboPointAnimationController::OnDestroy() {
    RemoveEvents();
}

}  // namespace Tessaly::Swishvale::Game
