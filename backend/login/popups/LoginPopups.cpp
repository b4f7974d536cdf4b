// The three login popups' behaviour: the invitation, the failure and the keep-or-restore
// choice.

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppManagerSlot.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "app/ServiceSlot.h"
#include "backend/PlayFabService.h"
#include "backend/login/PlayFabServiceModuleLogin.h"
#include "backend/login/popups/LoginFailPopup.h"
#include "backend/login/popups/LoginPopup.h"
#include "backend/login/popups/LoginSelectAccountPopup.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Backend {

TESSALY_POPUP(LoginPopup, Lobby);
TESSALY_POPUP(LoginFailPopup, Lobby);
TESSALY_POPUP(LoginSelectAccountPopup, Lobby);

namespace {

using Tessaly::UI::Controls::KButton;

// A button's press calls `action` on the popup while the popup lives.
template <typename TPopup>
void Listen(KButton* button, TPopup* popup, void (*action)(TPopup&)) {
    // A popup without this button still works: a null reference is skipped, not treated as an
    // error.
    if (button == nullptr) return;
    // Removing first means that a second Listen on the same button replaces the handler, so one
    // press doesn't run the action twice.
    button->RemoveOnClickListener();
    // The listener holds the popup weakly, because the button can still be pressed after the popup
    // is gone. The action is a plain function pointer, so the lambdas given to Listen capture
    // nothing and get the popup as an argument; this is also why calls name TPopup outright, as it
    // can't be deduced from a lambda.
    button->AddOnClickListener([self = Platform::Weak<TPopup>(popup), action] {
        if (TPopup* target = self.Get()) action(*target);
    });
}

// Undoes Listen, and like it accepts a button that the scene doesn't have.
void Forget(KButton* button) {
    if (button != nullptr) button->RemoveOnClickListener();
}

// Looks the service up at each use instead of keeping a pointer. The result can be null, so every
// caller in these popups checks it before use.
PlayFabService* Service(const char* owner, const char* step) {
    return App::Need<App::ServiceSlot::PlayFab>(owner, step);
}

}  // namespace

// --- LoginPopup ---

void LoginPopup::OnShow() {
    // Data set before the show is kept; a default object is made only when there is none, so later
    // code finds data to read.
    if (!Data()) SetData(std::make_shared<LoginPopupData>());
    if (_references.TxtInfo != nullptr) _references.TxtInfo->SetText(INFO_TEXT);
    if (_references.BtnApple != nullptr) _references.BtnApple->Object().SetActive(false);
    AddEvents();
}

void LoginPopup::OnHide() {
    RemoveEvents();
}

void LoginPopup::OnAddEvents() {
    Listen<LoginPopup>(_references.BtnApple, this, [](LoginPopup& popup) {
        // The popup closes whether or not the service was found; without it the press links
        // nothing.
        if (PlayFabService* service = Service(POPUP_NAME, "OnBtnAppleClicked"))
            service->LinkAccount(PlayFabLoginPlatformId::Apple);
        popup.Hide();
    });
    Listen<LoginPopup>(_references.BtnFacebook, this, [](LoginPopup& popup) {
        if (PlayFabService* service = Service(POPUP_NAME, "OnBtnFacebookClicked"))
            service->LinkAccount(PlayFabLoginPlatformId::Facebook);
        popup.Hide();
    });
    Listen<LoginPopup>(_references.BtnHide, this, [](LoginPopup& popup) { popup.Hide(); });
}

void LoginPopup::OnRemoveEvents() {
    Forget(_references.BtnApple);
    Forget(_references.BtnFacebook);
    Forget(_references.BtnHide);
}

// --- LoginFailPopup ---

void LoginFailPopup::OnShow() {
    // The default object made here is what a retry reads when the popup was shown without data.
    if (!Data()) SetData(std::make_shared<LoginFailPopupData>());
    if (_references.TxtInfo != nullptr) _references.TxtInfo->SetText(INFO_TEXT);
    AddEvents();
}

void LoginFailPopup::OnHide() {
    RemoveEvents();
}

void LoginFailPopup::OnAddEvents() {
    Listen<LoginFailPopup>(_references.BtnCancel, this,
                           [](LoginFailPopup& popup) { popup.OnBtnCancelClicked(); });
    Listen<LoginFailPopup>(_references.BtnTryAgain, this,
                           [](LoginFailPopup& popup) { popup.OnBtnTryAgainClicked(); });
}

void LoginFailPopup::OnRemoveEvents() {
    Forget(_references.BtnCancel);
    Forget(_references.BtnTryAgain);
}

void LoginFailPopup::OnBtnCancelClicked() {
    // Cancel tells the service that the login is given up, then closes; with no service it just
    // closes.
    if (PlayFabService* service = Service(POPUP_NAME, "OnBtnCancelClicked")) service->LoginCancel();
    Hide();
}

void LoginFailPopup::OnBtnTryAgainClicked() {
    // The retry uses the platform stored in the popup's data, so with Apple stored there,
    // LinkAccount gets Apple again. Facebook is the fallback when there is no data at all.
    const PlayFabLoginPlatformId platform =
        Data() ? Data()->LoginPlatformId : PlayFabLoginPlatformId::Facebook;
    // The platform was copied before this call, so the retry doesn't depend on the popup's data
    // from here on.
    if (PlayFabService* service = Service(POPUP_NAME, "OnBtnTryAgainClicked")) service->LinkAccount(platform);
    Hide();
}

// --- LoginSelectAccountPopup ---

void LoginSelectAccountPopup::OnShow() {
    if (!Data()) SetData(std::make_shared<LoginSelectAccountPopupData>());
    // This device's profile name: the data the keep-local choice keeps.
    if (_references.TxtProfileName != nullptr) {
        // The name stays empty when the repository, its data or the name itself is absent, and the
        // label is then set to that empty text instead of keeping an older one.
        std::string name;
        const auto* profile = App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>();
        if (profile != nullptr && profile->DataCollection() != nullptr)
            name = profile->DataCollection()->PlayerProfileData.Name.value_or("");
        _references.TxtProfileName->SetText(name);
    }
    // The mode outlives a hide, so each show goes back to the first choice; otherwise a reopened
    // popup could start in the confirmation panel it was left in.
    SetMode(LoginSelectAccountPopupMode::Init);
    AddEvents();
}

void LoginSelectAccountPopup::OnHide() {
    RemoveEvents();
}

// Sets everything that depends on the mode in one place, so any mode can follow any other.
// UseOldAccount, for example, hides the main and the current-account containers and shows the
// old-account one.
void LoginSelectAccountPopup::SetMode(LoginSelectAccountPopupMode mode) {
    _currentMode = mode;
    // A mode change also ends the waiting look: confirms on, both animations off.
    // StartSelectDataResource relies on this when it sets the same mode again.
    SetConfirmsInteractable(true);
    UI::Controls::SetShown(_references.GoIconLoadingAnimCurrentAccount, false);
    UI::Controls::SetShown(_references.GoIconLoadingAnimOldAccount, false);
    UI::Controls::SetShown(_references.ButtonContainerMain, mode == LoginSelectAccountPopupMode::Init);
    UI::Controls::SetShown(_references.ButtonContainerUseCurrentAccount,
                           mode == LoginSelectAccountPopupMode::UseCurrentAccount);
    UI::Controls::SetShown(_references.ButtonContainerUseOldAccount,
                           mode == LoginSelectAccountPopupMode::UseOldAccount);
}

// Both confirms change together, whichever panel is open, so neither can start a second request
// during a wait.
void LoginSelectAccountPopup::SetConfirmsInteractable(bool interactable) {
    if (_references.BtnConfirmUseCurrentAccount != nullptr)
        _references.BtnConfirmUseCurrentAccount->SetInteractable(interactable);
    if (_references.BtnConfirmUseOldAccount != nullptr)
        _references.BtnConfirmUseOldAccount->SetInteractable(interactable);
}

void LoginSelectAccountPopup::OnAddEvents() {
    using Mode = LoginSelectAccountPopupMode;
    const SceneReferences& r = _references;
    Listen<LoginSelectAccountPopup>(r.BtnUseCurrentAccount, this, [](LoginSelectAccountPopup& popup) {
        popup.SetMode(Mode::UseCurrentAccount);
    });
    Listen<LoginSelectAccountPopup>(
        r.BtnUseOldAccount, this, [](LoginSelectAccountPopup& popup) { popup.SetMode(Mode::UseOldAccount); });
    // Both confirm buttons lead to the same method, which tells them apart by the current mode and
    // not by the button pressed.
    Listen<LoginSelectAccountPopup>(r.BtnConfirmUseCurrentAccount, this,
                                    [](LoginSelectAccountPopup& popup) { popup.StartSelectDataResource(); });
    Listen<LoginSelectAccountPopup>(r.BtnConfirmUseOldAccount, this,
                                    [](LoginSelectAccountPopup& popup) { popup.StartSelectDataResource(); });
    // Cancel returns to the first choice and changes only the view. No call goes to the service,
    // so the answer to a request already sent can still arrive in Init mode.
    Listen<LoginSelectAccountPopup>(r.BtnCancelUseCurrentAccount, this,
                                    [](LoginSelectAccountPopup& popup) { popup.SetMode(Mode::Init); });
    Listen<LoginSelectAccountPopup>(r.BtnCancelUseOldAccount, this,
                                    [](LoginSelectAccountPopup& popup) { popup.SetMode(Mode::Init); });
    // Dropping the old subscription first keeps one handler on the completion event when events
    // are added again; two would handle each answer twice.
    _subscriptions.Clear();
    if (PlayFabService* service = Service(POPUP_NAME, "OnAddEvents")) {
        // Without the login module the buttons still work, but no completion can reach this popup,
        // so the absence is passed to Core::Missing.
        if (PlayFabServiceModuleLogin* login = service->LoginModule())
            _subscriptions.Add(login->OnStartProcessSelectDataResourceCompletedEvent, this,
                               &LoginSelectAccountPopup::OnSelectDataResourceCompleted);
        else
            Core::Missing(POPUP_NAME, "OnAddEvents", "PlayFabServiceModuleLogin");
    }
}

void LoginSelectAccountPopup::OnRemoveEvents() {
    const SceneReferences& r = _references;
    // The list must name each button that OnAddEvents listens to; one added there needs a place
    // here too.
    for (KButton* button :
         {r.BtnUseCurrentAccount, r.BtnUseOldAccount, r.BtnConfirmUseCurrentAccount,
          r.BtnConfirmUseOldAccount, r.BtnCancelUseCurrentAccount, r.BtnCancelUseOldAccount})
        Forget(button);
    // Once hidden, the popup no longer hears completions, so a late answer can't change it.
    _subscriptions.Clear();
}

// Sends the confirmed choice and shows the wait: UseOldAccount asks for the cloud data,
// UseCurrentAccount for the local data. The end of the wait comes through
// OnSelectDataResourceCompleted, not from a return value.
void LoginSelectAccountPopup::StartSelectDataResource() {
    PlayFabService* service = Service(POPUP_NAME, "StartSelectDataResource");
    // The buttons wait first: the answer may come before the call returns.
    SetConfirmsInteractable(false);
    if (_currentMode == LoginSelectAccountPopupMode::UseOldAccount) {
        // The animation goes on before the request for the same reason as the buttons: an answer
        // given during the call must find it on to turn it off.
        UI::Controls::SetShown(_references.GoIconLoadingAnimOldAccount, true);
        if (service != nullptr) service->SelectDataResourceCloud();
    } else if (_currentMode == LoginSelectAccountPopupMode::UseCurrentAccount) {
        UI::Controls::SetShown(_references.GoIconLoadingAnimCurrentAccount, true);
        if (service != nullptr) service->SelectDataResourceLocal();
    }
    // With no service no answer will come, so setting the same mode again turns the confirms on
    // and the animation off, and the player stays in the panel.
    if (service == nullptr) SetMode(_currentMode);
}

void LoginSelectAccountPopup::OnSelectDataResourceCompleted(
    Core::KEventSender, const PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs& e) {
    // The mode picks the animation to stop. In Init, after a cancel, this falls to the
    // current-account one, which SetMode has already hidden, so hiding it again changes nothing.
    UI::Controls::SetShown(_currentMode == LoginSelectAccountPopupMode::UseOldAccount
                               ? _references.GoIconLoadingAnimOldAccount
                               : _references.GoIconLoadingAnimCurrentAccount,
                           false);
    // The confirms come back on for success as well as failure; after a failure this is what lets
    // the player try again in the same panel.
    SetConfirmsInteractable(true);
    if (e.IsSuccess) Hide();
}

}  // namespace Tessaly::Swishvale::Backend
