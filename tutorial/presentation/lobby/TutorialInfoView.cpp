/*
 * Passes the tutorial manager's step events on to the speech bubble while the view is shown.
 * OnShow subscribes and OnHide unsubscribes; in between, a step hands over its text and the end of
 * a part hides the bubble.
 */
#include "tutorial/presentation/lobby/TutorialInfoView.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Tutorial {

using Application::Managers::TutorialManager;

void TutorialInfoView::SetSceneReferences(const SceneReferences& references) {
    _bubble.SetReferences(references.Content, references.BubbleContainer, references.TxtInfoAnimatorPlayer);
}

void TutorialInfoView::OnShow() {
    // Clears what an earlier OnShow subscribed, so showing twice in a row does not handle a step
    // twice.
    OnHide();
    TutorialManager* tutorial = App::Need<App::AppManagerSlot::Tutorial>("TutorialInfoView", "OnShow");
    if (tutorial == nullptr) return;
    _subscriptions.Add(tutorial->OnTutorialPlayNormalModePartStepStartedEvent, this,
                       &TutorialInfoView::OnTutorialPlayNormalModePartStepStarted);
    _subscriptions.Add(tutorial->OnTutorialPartFinishedEvent, this,
                       &TutorialInfoView::OnTutorialPartFinished);
}

void TutorialInfoView::OnHide() {
    _subscriptions.Clear();
}

void TutorialInfoView::OnTutorialPlayNormalModePartStepStarted(
    Core::KEventSender, const Application::Managers::TutorialPlayNormalModePartStepStartedEventArgs& e) {
    // A step without text data counts as not allowed, and the text is read only after this test.
    // The empty string passed in that case never replaces the bubble's remembered text.
    const bool allow = e.StepData.UITextData && e.StepData.UITextData->Allow;
    _bubble.ShowStepText(allow, allow ? e.StepData.UITextData->Text : std::string());
}

void TutorialInfoView::OnTutorialPartFinished(Core::KEventSender,
                                              const Application::Managers::TutorialPartFinishedEventArgs&) {
    _bubble.Hide();
}

}  // namespace Tessaly::Swishvale::Tutorial
