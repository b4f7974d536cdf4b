/*
 * Attaches the retry handler to the view's button and passes a click on to the service container.
 * The button must be set before OnCreate, which reads it once and attaches nothing when it is
 * null.
 */
#include "app/init/NoServerConnectionView.h"

#include "app/ServiceContainer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::App {

void NoServerConnectionView::SetRetryButton(UI::Controls::KButton* button) {
    _btnRetry = Platform::Weak<UI::Controls::KButton>(button);
}

void NoServerConnectionView::OnCreate() {
    UI::Controls::KButton* button = _btnRetry.Get();
    if (button == nullptr) return;
    // The button's listener holds the view weakly, so a click after the view is gone does nothing.
    Platform::Weak<NoServerConnectionView> self(this);
    button->AddOnClickListener([self] {
        if (NoServerConnectionView* live = self.Get()) live->OnRetryClick();
    });
}

void NoServerConnectionView::OnDestroy() {
    if (UI::Controls::KButton* button = _btnRetry.Get()) button->RemoveOnClickListener();
}

void NoServerConnectionView::Show() {
    Object().SetActive(true);
}

void NoServerConnectionView::Hide() {
    Object().SetActive(false);
}

void NoServerConnectionView::OnRetryClick() {
    // Hidden before the retry: a failure reported from inside RetryConnection can then show the
    // view again without this call hiding it afterwards.
    Hide();
    if (ServiceContainer* container = ServiceContainer::Instance()) {
        container->RetryConnection();
        return;
    }
    Core::Missing("NoServerConnectionView", "OnRetryClick", "ServiceContainer");
}

}  // namespace Tessaly::Swishvale::App
