/*
 * Runs the news button: showing the bar clears the badge and installs the click listener, hiding
 * it removes the listener, and a tap plays feedback, records the click, opens the Discord link and
 * clears the badge again.
 */
#include "lobby/presentation/profilebar/NewsletterBarUI.h"

#include "app/Feedback.h"
#include "app/init/UrlConfig.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {

namespace Lookups = ProfileBarLookups;

void NewsletterBarUI::OnShow() {
    SetNotificationVisible(false);
    if (UI::Controls::KButton* button = _references.BtnNewsletter) {
        button->RemoveOnClickListener();
        button->AddOnClickListener([this] { OnBtnNewsletterClicked(); });
    }
}

void NewsletterBarUI::OnHide() {
    // The handler captures this bar, so it is taken off the button once the bar hides.
    if (_references.BtnNewsletter != nullptr) _references.BtnNewsletter->RemoveOnClickListener();
}

void NewsletterBarUI::OnBtnNewsletterClicked() {
    App::Feedback::PlayButtonFeedback(OBJECT_NAME, "OnBtnNewsletterClicked", false);
    Lookups::SendMenuButtonClick(OBJECT_NAME, "OnBtnNewsletterClicked", BTN_NAME);
    Platform::Device::OpenUrl(App::UrlConfig::LinkDiscord);
    SetNotificationVisible(false);
}

void NewsletterBarUI::SetNotificationVisible(bool visible) {
    // The badge container is optional; without one there is nothing to switch.
    if (_references.GoNotificationContainer != nullptr)
        _references.GoNotificationContainer->SetActive(visible);
}

}  // namespace Tessaly::Swishvale::Lobby
