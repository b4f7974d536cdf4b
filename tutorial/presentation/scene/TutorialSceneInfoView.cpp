/*
 * Feeds the speech bubble and the tap-to-continue hint from the state manager's step and finish
 * events, subscribed to in OnShow and dropped in OnHide. A step start hides the hint and hands the
 * step's text to the bubble; a tap-to-continue step also starts a routine that settles the hint
 * after a delay. Both sides share _allowShowTapToContinue, which the routine reads only when it
 * wakes, so the step current at that moment decides.
 */
#include "tutorial/presentation/scene/TutorialSceneInfoView.h"

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Data::TutorialScenePartActionType;

void TutorialSceneInfoView::SetSceneReferences(const SceneReferences& references) {
    _bubble.SetReferences(references.Content, references.BubbleContainer, references.TxtInfoAnimatorPlayer);
    _goTapToContinueContainer = Platform::Weak<Platform::SceneObject>(references.TapToContinueContainer);
}

void TutorialSceneInfoView::OnShow() {
    // Clearing first keeps a second OnShow, with no OnHide between, from subscribing the handlers
    // twice.
    OnHide();
    TutorialStateManager* state = App::Need<TutorialManagerSlot::State>("TutorialSceneInfoView", "OnShow");
    if (state == nullptr) return;
    _subscriptions.Add(state->OnTutorialStepStartedEvent, this,
                       &TutorialSceneInfoView::OnTutorialStepStarted);
    _subscriptions.Add(state->OnTutorialFinishedEvent, this, &TutorialSceneInfoView::OnTutorialFinished);
}

void TutorialSceneInfoView::OnHide() {
    _subscriptions.Clear();
}

void TutorialSceneInfoView::OnTutorialStepStarted(Core::KEventSender,
                                                  const TutorialScenePartStepStartedEventArgs& e) {
    const Data::TutorialScenePartData& step = e.Data;
    _allowShowTapToContinue = step.ScenePartActionType == TutorialScenePartActionType::TapToContinue;
    // A hint left on by the step before would otherwise stay up through the new step's delay, or
    // through a step that asks for no tap.
    if (Platform::SceneObject* hint = _goTapToContinueContainer.Get()) hint->SetActive(false);
    if (_allowShowTapToContinue) PlayTapToContinueAnimation(TAP_TO_CONTINUE_DELAY);
    _bubble.ShowStepText(step.ScenePartUIData.Allow, step.ScenePartUIData.Text);
}

void TutorialSceneInfoView::OnTutorialFinished(Core::KEventSender,
                                               const TutorialScenePartFinishedEventArgs&) {
    _bubble.Hide();
}

void TutorialSceneInfoView::PlayTapToContinueAnimation(float delay) {
    StartRoutine(TapToContinueRoutine(delay));
}

Platform::Routine TutorialSceneInfoView::TapToContinueRoutine(float delay) {
    co_await Platform::WaitForSeconds(delay);
    // A newer step that is no tap-to-continue step keeps the hint hidden.
    if (Platform::SceneObject* hint = _goTapToContinueContainer.Get())
        hint->SetActive(_allowShowTapToContinue);
}

}  // namespace Tessaly::Swishvale::Tutorial
