/*
 * Wires the connect button while the bar is shown and, on a tap, plays feedback, records the
 * click, asks for the profile menu and then raises the bar's own event.
 */
#include "lobby/presentation/profilebar/ConnectBarUI.h"

#include "app/Feedback.h"
#include "framework/core/KExtensions.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {

namespace Lookups = ProfileBarLookups;

void ConnectBarUI::OnShow() {
    if (UI::Controls::KButton* button = _references.BtnConnect) {
        // Clearing first keeps a second show without a hide between from stacking another handler.
        button->RemoveOnClickListener();
        button->AddOnClickListener([this] { OnBtnConnectClicked(); });
    }
}

void ConnectBarUI::OnHide() {
    if (_references.BtnConnect != nullptr) _references.BtnConnect->RemoveOnClickListener();
}

void ConnectBarUI::OnBtnConnectClicked() {
    App::Feedback::PlayButtonFeedback(OBJECT_NAME, "OnBtnConnectClicked", false);
    Lookups::SendMenuButtonClick(OBJECT_NAME, "OnBtnConnectClicked", BTN_NAME);
    Lookups::ChangeLobbyMenu(OBJECT_NAME, "OnBtnConnectClicked", LobbyMenu::Profile);
    // Raised even when the lobby manager was missing and the menu change was skipped.
    Extensions::KExtensions::Raise(OnBtnConnectClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Lobby
