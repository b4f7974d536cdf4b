/*
 * Runs the name popup from the moment it shows until the backend's answer closes it. OnShow resets
 * the widgets and then connects the events; a press on Done sends the text and returns at once,
 * and the outcome comes back later through the success or fail event. What the popup knows lives
 * in its widgets: the text in the input field and the active flag of the in-use warning together
 * decide whether Done can be pressed. Code that changes either of them must therefore call
 * RefreshDoneState afterwards.
 */
#include "lobby/presentation/profile/ProfileNamePopup.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "common/PlayerProfileData.h"
#include "framework/core/KMono.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Lobby {

TESSALY_POPUP(ProfileNamePopup, Lobby | Game);

namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Backend::UpdateTitleDisplayNameFailReason;

constexpr const char* OWNER = "ProfileNamePopup";

// Null counts as not shown, so a popup without the warning object can still enable Done.
bool Shown(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveSelf();
}

// Called on success and on closing, since declining the offer also settles it. A failed request
// leaves the flag alone.
void MarkDisplayNameSet() {
    Platform::SettingsStore::Shared().SetInt(Backend::PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET,
                                             1);
}

}  // namespace

// Counts lead bytes instead of decoding, and does not validate: a stray continuation byte adds
// nothing. The name "Zoé😀" has 8 bytes and gives 1 + 1 + 1 + 2 = 5 units, which passes the limit
// of more than 4.
std::size_t ProfileNameRules::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Where char is signed, a byte such as 0xF0 would be negative and fail the comparison
        // below, hence the cast.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        // A code point beyond the basic plane (a four-byte sequence) takes two units.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A missing field reads as an empty name, which has length 0 and so keeps Done off.
std::string ProfileNamePopup::InputText() const {
    return _references.InputName != nullptr ? _references.InputName->GetText() : std::string();
}

void ProfileNamePopup::OnShow() {
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnShow");
    _avatarName = profile != nullptr ? profile->PlayerProfileData().Name.value_or("") : std::string();
    // Set without notifying, so filling in the current name does not pass for typing.
    if (Platform::InputField* input = _references.InputName) input->SetTextWithoutNotify(_avatarName);
    UI::Controls::SetShown(_references.LoadingIcon, false);
    UI::Controls::SetShown(_references.ProfanityWarning, false);
    UI::Controls::SetShown(_references.AlreadyInUseWarning, false);
    UI::Controls::SetShown(_references.InfoContainer, false);
    // Has to follow the text and the hidden warnings, as it reads both. A current name of 4 units
    // starts with Done off, one of 5 with Done on.
    RefreshDoneState();
    AddEvents();
}

void ProfileNamePopup::OnAddEvents() {
    // Clears earlier listeners first, so a repeated call cannot make one click or event run its
    // handler twice.
    OnRemoveEvents();
    const Platform::Weak<ProfileNamePopup> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (ProfileNamePopup::*handler)()) {
        if (button == nullptr) return;
        // The listener outlives this function, so it copies the weak pointer and the handler. A
        // click after the popup is gone finds null and does nothing.
        button->AddOnClickListener([self, handler] {
            if (ProfileNamePopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnInfo, &ProfileNamePopup::OnBtnInfoClicked);
    listen(_references.BtnDone, &ProfileNamePopup::OnBtnDoneClicked);
    listen(_references.BtnHide, &ProfileNamePopup::OnBtnHideClicked);
    if (Platform::InputField* input = _references.InputName) {
        // The text passed by the event is dropped because the handlers that need it read the field
        // through InputText.
        _subscriptions.Add(input->ValueChanged, this, [this](const std::string&) { OnInputValueChanged(); });
        _subscriptions.Add(input->Selected, this, [this](const std::string&) { OnInputSelected(); });
    }
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(playFab->OnPlayFabUpdateTitleDisplayNameSuccessEvent, this,
                           &ProfileNamePopup::OnDisplayNameSuccess);
        _subscriptions.Add(playFab->OnPlayFabUpdateTitleDisplayNameFailEvent, this,
                           &ProfileNamePopup::OnDisplayNameFail);
    }
}

void ProfileNamePopup::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnInfo, _references.BtnDone, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Works out the state afresh from the widgets, so it can be called at any time and in any number.
// The profanity warning plays no part in it.
void ProfileNamePopup::RefreshDoneState() {
    UI::Controls::KButton* done = _references.BtnDone;
    if (done == nullptr) return;
    const bool enabled =
        !Shown(_references.AlreadyInUseWarning) && ProfileNameRules::IsLongEnough(InputText());
    done->SetDisable(!enabled);
    done->SetInteractable(enabled);
}

void ProfileNamePopup::OnInputValueChanged() {
    // Hidden before the refresh, which would otherwise still see the warning and keep Done off for
    // the new text.
    UI::Controls::SetShown(_references.AlreadyInUseWarning, false);
    RefreshDoneState();
}

void ProfileNamePopup::OnInputSelected() {
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "OnInputSelected"))
        firebase->ProfileScreenAvatarNameChangeClicked(
            Analytics::FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeClick{});
}

void ProfileNamePopup::OnBtnInfoClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnInfoClicked");
    UI::Controls::SetShown(_references.InfoContainer, true);
    // The delayed call may come after the popup is destroyed, so it holds a weak pointer and
    // checks it before touching the bubble, 3 seconds later.
    if (Core::KMono* mono = Core::KMono::Instance())
        mono->Call(
            Platform::WeakAny(Platform::Weak<ProfileNamePopup>(this)),
            [self = Platform::Weak<ProfileNamePopup>(this)] {
                if (ProfileNamePopup* popup = self.Get())
                    UI::Controls::SetShown(popup->_references.InfoContainer, false);
            },
            INFO_SECONDS);
}

void ProfileNamePopup::OnBtnDoneClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnDoneClicked");
    UI::Controls::SetShown(_references.LoadingIcon, true);
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnBtnDoneClicked"))
        playFab->UpdateTitleDisplayName(InputText());
}

void ProfileNamePopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    MarkDisplayNameSet();
    Hide();
}

void ProfileNamePopup::OnDisplayNameSuccess(Core::KEventSender,
                                            const Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs&) {
    MarkDisplayNameSet();
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnDisplayNameSuccess"))
        profile->SetName(InputText());
    UI::Controls::SetShown(_references.LoadingIcon, false);
    Hide();
}

void ProfileNamePopup::OnDisplayNameFail(Core::KEventSender,
                                         const Backend::PlayFabUpdateTitleDisplayNameFailEventArgs& e) {
    // Clears the last answer before showing this one, so the two warnings are never up together.
    UI::Controls::SetShown(_references.LoadingIcon, false);
    UI::Controls::SetShown(_references.ProfanityWarning, false);
    UI::Controls::SetShown(_references.AlreadyInUseWarning, false);
    // A time-out or another error shows neither warning.
    if (e.FailReason == UpdateTitleDisplayNameFailReason::AlreadyInUse)
        UI::Controls::SetShown(_references.AlreadyInUseWarning, true);
    if (e.FailReason == UpdateTitleDisplayNameFailReason::ProfaneDisplayName)
        UI::Controls::SetShown(_references.ProfanityWarning, true);
    // Comes last because the in-use warning set above turns Done off: a taken name of 5 units
    // blocks the button until the text changes, while after a time-out the same name can be sent
    // again.
    RefreshDoneState();
}

}  // namespace Tessaly::Swishvale::Lobby
