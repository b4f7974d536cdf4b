#include "tutorial/presentation/lobby/TutorialInfoView.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Typewriter.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Application::Managers::TutorialManager;

void TutorialInfoView::SetSceneReferences(const SceneReferences& references) {
    _content = Platform::Weak<Platform::SceneObject>(references.Content);
    _goBubbleContainer = Platform::Weak<Platform::SceneObject>(references.BubbleContainer);
    _txtInfoAnimatorPlayer = Platform::Weak<Platform::Typewriter>(references.TxtInfoAnimatorPlayer);
}

void TutorialInfoView::OnShow() {
    OnHide();
    TutorialManager* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    if (tutorial == nullptr) return Core::Missing("TutorialInfoView", "OnShow", "TutorialManager");
    tutorial->OnTutorialPlayNormalModePartStepStartedEvent.Add(
        this, &TutorialInfoView::OnTutorialPlayNormalModePartStepStarted);
    tutorial->OnTutorialPartFinishedEvent.Add(this, &TutorialInfoView::OnTutorialPartFinished);
    _subscribed = Platform::Weak<TutorialManager>(tutorial);
}

void TutorialInfoView::OnHide() {
    if (TutorialManager* tutorial = _subscribed.Get()) {
        tutorial->OnTutorialPlayNormalModePartStepStartedEvent.Remove(
            this, &TutorialInfoView::OnTutorialPlayNormalModePartStepStarted);
        tutorial->OnTutorialPartFinishedEvent.Remove(this, &TutorialInfoView::OnTutorialPartFinished);
    }
    _subscribed = {};
}

void TutorialInfoView::OnTutorialPlayNormalModePartStepStarted(
    Core::KEventSender, const Application::Managers::TutorialPlayNormalModePartStepStartedEventArgs& e) {
    const bool allow = e.StepData.UITextData && e.StepData.UITextData->Allow;
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(allow);
    // A step without text keeps the last one for the next step that has one.
    if (!allow) return;
    if (e.StepData.UITextData->Text == _infoText) return;
    _infoText = e.StepData.UITextData->Text;
    PlayBubbleBounceAnimation();
    RefreshInfoText();
}

void TutorialInfoView::OnTutorialPartFinished(Core::KEventSender,
                                              const Application::Managers::TutorialPartFinishedEventArgs&) {
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(false);
}

void TutorialInfoView::RefreshInfoText() {
    if (Platform::Typewriter* player = _txtInfoAnimatorPlayer.Get()) player->ShowText(_infoText);
}

void TutorialInfoView::PlayBubbleBounceAnimation() {
    Platform::SceneObject* bubble = _goBubbleContainer.Get();
    if (bubble == nullptr) return;
    // A bounce still running is finished first, so this one starts from the resting scale.
    Platform::Tweens::Kill(bubble, true);
    const float s = BOUNCE_STRENGTH;
    Platform::Tweens::PunchScale(bubble, {s, s, s}, BOUNCE_DURATION, BOUNCE_VIBRATO, BOUNCE_ELASTICITY);
}

}  // namespace Tessaly::Swishvale::Tutorial
