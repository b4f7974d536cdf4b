#include "tutorial/presentation/scene/TutorialSceneInfoView.h"

#include "framework/core/KMissing.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Typewriter.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialStateManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Data::TutorialScenePartActionType;

void TutorialSceneInfoView::SetSceneReferences(const SceneReferences& references) {
    _content = Platform::Weak<Platform::SceneObject>(references.Content);
    _goBubbleContainer = Platform::Weak<Platform::SceneObject>(references.BubbleContainer);
    _goTapToContinueContainer = Platform::Weak<Platform::SceneObject>(references.TapToContinueContainer);
    _txtInfoAnimatorPlayer = Platform::Weak<Platform::Typewriter>(references.TxtInfoAnimatorPlayer);
}

void TutorialSceneInfoView::OnShow() {
    OnHide();
    TutorialStateManager* state = TutorialManagerContainer::CurrentState();
    if (state == nullptr) return Core::Missing("TutorialSceneInfoView", "OnShow", "TutorialStateManager");
    state->OnTutorialStepStartedEvent.Add(this, &TutorialSceneInfoView::OnTutorialStepStarted);
    state->OnTutorialFinishedEvent.Add(this, &TutorialSceneInfoView::OnTutorialFinished);
    _subscribedState = Platform::Weak<TutorialStateManager>(state);
}

void TutorialSceneInfoView::OnHide() {
    if (TutorialStateManager* state = _subscribedState.Get()) {
        state->OnTutorialStepStartedEvent.Remove(this, &TutorialSceneInfoView::OnTutorialStepStarted);
        state->OnTutorialFinishedEvent.Remove(this, &TutorialSceneInfoView::OnTutorialFinished);
    }
    _subscribedState = {};
}

void TutorialSceneInfoView::OnTutorialStepStarted(Core::KEventSender,
                                                  const TutorialScenePartStepStartedEventArgs& e) {
    const Data::TutorialScenePartData& step = e.Data;
    const bool allow = step.ScenePartUIData.Allow;
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(allow);
    _allowShowTapToContinue = step.ScenePartActionType == TutorialScenePartActionType::TapToContinue;
    if (Platform::SceneObject* hint = _goTapToContinueContainer.Get()) hint->SetActive(false);
    if (_allowShowTapToContinue) PlayTapToContinueAnimation(TAP_TO_CONTINUE_DELAY);
    // A step without text keeps the last one for the next step that has one.
    if (!allow) return;
    if (step.ScenePartUIData.Text == _infoText) return;
    _infoText = step.ScenePartUIData.Text;
    PlayBubbleBounceAnimation();
    RefreshInfoText();
}

void TutorialSceneInfoView::OnTutorialFinished(Core::KEventSender,
                                               const TutorialScenePartFinishedEventArgs&) {
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(false);
}

void TutorialSceneInfoView::RefreshInfoText() {
    if (Platform::Typewriter* player = _txtInfoAnimatorPlayer.Get()) player->ShowText(_infoText);
}

void TutorialSceneInfoView::PlayBubbleBounceAnimation() {
    Platform::SceneObject* bubble = _goBubbleContainer.Get();
    if (bubble == nullptr) return;
    // A bounce still running is finished first, so this one starts from the resting scale.
    Platform::Tweens::Kill(bubble, true);
    const float s = BOUNCE_STRENGTH;
    Platform::Tweens::PunchScale(bubble, {s, s, s}, BOUNCE_DURATION, BOUNCE_VIBRATO, BOUNCE_ELASTICITY);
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
