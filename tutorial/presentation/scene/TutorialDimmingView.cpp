/*
 * Fades the dimming image in or out at the start of each tutorial step, as the step's data asks,
 * and switches its object off when the tutorial finishes, listening to the state manager only
 * between OnShow and OnHide.
 */
#include "tutorial/presentation/scene/TutorialDimmingView.h"

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialDimmingView::OnShow() {
    // Clears first, so a repeated show doesn't leave each handler subscribed twice.
    OnHide();
    TutorialStateManager* state = App::Need<TutorialManagerSlot::State>("TutorialDimmingView", "OnShow");
    if (state == nullptr) return;
    _subscriptions.Add(state->OnTutorialStepStartedEvent, this, &TutorialDimmingView::OnTutorialStepStarted);
    _subscriptions.Add(state->OnTutorialFinishedEvent, this, &TutorialDimmingView::OnTutorialFinished);
}

void TutorialDimmingView::OnHide() {
    _subscriptions.Clear();
}

void TutorialDimmingView::OnTutorialStepStarted(Core::KEventSender,
                                                const TutorialScenePartStepStartedEventArgs& e) {
    Platform::Image* image = _imgDimming.Get();
    if (image == nullptr) return;
    // A fade still running would fight this one.
    Platform::Tweens::Kill(image);
    // The fade reads the image's present colour, so after an interrupted fade it goes on from the
    // alpha reached and doesn't jump. A step without dimming fades to 0 and leaves the object
    // active, ready for a later step that dims.
    Platform::Tweens::Alpha(
        Platform::WeakAny(image), [image] { return image->GetColor(); },
        [image](Platform::Color color) { image->SetColor(color); },
        e.Data.ScenePartAllowDimming ? DIMMED_ALPHA : 0.0f, FADE_DURATION);
}

void TutorialDimmingView::OnTutorialFinished(Core::KEventSender, const TutorialScenePartFinishedEventArgs&) {
    // Takes effect at once, whatever alpha a running fade has reached.
    if (Platform::Image* image = _imgDimming.Get()) image->Object().SetActive(false);
}

}  // namespace Tessaly::Swishvale::Tutorial
