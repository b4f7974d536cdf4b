/*
 * Fills the four profile screens from their models and scene references and carries the nickname
 * and account-linking requests to the backend and back. The level and statistics views only draw
 * when shown. The nickname and login views also bind buttons and backend events in OnAddEvents and
 * undo that in OnRemoveEvents; a tap starts a request and shows a spinner, and a later event hides
 * it and redraws. Redrawing sets visibility afresh from the profile record or the login store, so
 * the order of the steps decides which setting wins. Scene references, models and services may
 * each be null, and the part that needs them is then skipped or given an empty value.
 */
#include "lobby/presentation/profile/ProfileMenuScreens.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/login/PlayFabServiceModuleLogin.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "common/CourtConfigData.h"
#include "common/PlayerProfileData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/StatsData.h"
#include "lobby/presentation/profile/ProfileNamePopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Backend::PlayFabLoginPlatformId;
using Backend::UpdateTitleDisplayNameFailReason;

// The overloads let callers pass a scene object, a bordered text or a button alike, and a
// reference that was left null is ignored. Callers may therefore set the state of a whole screen
// without checking each part.
void SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
void SetShown(BorderedText* text, bool shown) {
    if (text != nullptr) text->Object().SetActive(shown);
}
void SetShown(UI::Controls::KButton* button, bool shown) {
    if (button != nullptr) button->Object().SetActive(shown);
}
void SetText(BorderedText* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}
std::string Percent(float ratio) {
    return std::to_string(static_cast<int>(std::lround(ratio))) + "%";
}

}  // namespace

// --- level ---

void ProfileMenuLevelScreenView::OnShow() {
    // Without a model the widgets keep whatever they showed before.
    if (!_model) return;
    const int level = _model->PlayerLevelData.Level;
    const int xp = _model->PlayerLevelData.Xp;
    SetText(_references.TxtPlayerLevel, std::to_string(level));
    SetText(_references.TxtPlayerXp, fmt::format("{0}/{1}", xp, _model->TargetXp));
    if (Platform::Slider* slider = _references.SliderPlayerXp) {
        // The range is set before the value, so that the value is placed against the new maximum.
        // With 120 xp and a target of 300 the text reads "120/300" and the bar runs from 0 to 300
        // and stands at 120.
        slider->SetRange(0.0f, static_cast<float>(_model->TargetXp));
        slider->SetValueWithoutNotify(static_cast<float>(xp));
    }
    const auto* courts = App::Need<App::AppManagerSlot::Court>("ProfileMenuLevelScreenView", "OnShow");
    // The search starts from the player's level as the model holds it, not from a fresh reading. A
    // court with id 3 and required level 5 gives "Court 3 will open at level 5"; a null result
    // means there is no further court to announce.
    const Data::CourtConfigInfoData* next =
        courts != nullptr ? courts->GetNextLockedCourtConfigInfoData(level) : nullptr;
    if (Platform::Text* info = _references.TxtNextCourtInfo)
        info->SetText(next != nullptr ? fmt::format("Court {0} will open at level {1}", next->Id,
                                                    next->CourtEntryRequirementsConfig.RequiredLevel)
                                      : std::string("All courts are open"));
}

// --- nickname ---

std::string ProfileMenuNicknameScreenView::InputText() const {
    // Without an input field the name counts as empty, and the length check and the name label
    // then work on that empty text.
    return _references.InputName != nullptr ? _references.InputName->GetText() : std::string();
}

// A missing model or profile counts as 0 changes, so the screen then treats the free change as
// still available.
int ProfileMenuNicknameScreenView::NameChangeCount() const {
    const Data::PlayerProfileData* profile = _model ? _model->PlayerProfileData : nullptr;
    return profile != nullptr ? profile->NameChangeCount : 0;
}

// Keeps the name that OnDisplayNameSuccess later compares with the accepted one to tell whether it
// really changed. OnShow calls it, so each showing starts from the name stored at that time.
void ProfileMenuNicknameScreenView::CacheProfileIds() {
    const Data::PlayerProfileData* profile = _model ? _model->PlayerProfileData : nullptr;
    _cachedPlayerName = profile != nullptr ? profile->Name.value_or("") : std::string();
}

void ProfileMenuNicknameScreenView::OnShow() {
    SetShown(_references.TitleContainer, true);
    SetShown(_references.TxtNicknameChangeInfo, true);
    SetShown(_references.LoadingIcon, false);
    const Data::PlayerProfileData* profile = _model ? _model->PlayerProfileData : nullptr;
    // The field is filled without notifying, so the value handler doesn't run during setup. It
    // must be filled before the label and the refreshes below, since they read the name back
    // through InputText.
    if (Platform::InputField* input = _references.InputName)
        input->SetTextWithoutNotify(profile != nullptr ? profile->Name.value_or("") : std::string());
    if (Platform::Text* name = _references.TxtName) name->SetText(InputText());
    RefreshDoneState();
    // Must follow RefreshDoneState, which shows one of the two buttons again; this call hides both
    // when the free change has been used.
    RefreshEditState();
    RefreshTexts();
    CacheProfileIds();
}

void ProfileMenuNicknameScreenView::OnAddEvents() {
    // The click handlers hold a weak reference, so a tap that arrives after the view is gone finds
    // no view and does nothing.
    const Platform::Weak<ProfileMenuNicknameScreenView> self(this);
    if (UI::Controls::KButton* done = _references.BtnDone)
        done->AddOnClickListener([self] {
            if (auto* view = self.Get()) view->OnBtnDoneClicked();
        });
    // The disabled button does nothing.
    if (UI::Controls::KButton* disabled = _references.BtnDisable) disabled->AddOnClickListener([] {});
    // These handlers hold the view by plain pointer, unlike the click handlers above, so they
    // depend on OnRemoveEvents clearing _subscriptions while the view still exists.
    if (Platform::InputField* input = _references.InputName) {
        _subscriptions.Add(input->ValueChanged, this, [this](const std::string&) { OnInputValueChanged(); });
        _subscriptions.Add(input->Selected, this, [this](const std::string&) { OnInputSelected(); });
    }
    // The answer to the request sent by OnBtnDoneClicked arrives through these two events, not as
    // a return value. Without the service the field and buttons still work locally.
    if (auto* playFab =
            App::Need<App::ServiceSlot::PlayFab>("ProfileMenuNicknameScreenView", "OnAddEvents")) {
        _subscriptions.Add(playFab->OnPlayFabUpdateTitleDisplayNameSuccessEvent, this,
                           &ProfileMenuNicknameScreenView::OnDisplayNameSuccess);
        _subscriptions.Add(playFab->OnPlayFabUpdateTitleDisplayNameFailEvent, this,
                           &ProfileMenuNicknameScreenView::OnDisplayNameFail);
    }
}

void ProfileMenuNicknameScreenView::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnDone, _references.BtnDisable})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Hides both messages first and then shows exactly one, chosen by the same length test as the
// button: a long enough name gets Done with TxtInfo, a shorter one gets the disabled button with
// TxtNotAvailable. It knows nothing of a used change when it picks the button, so callers run
// RefreshEditState after it.
void ProfileMenuNicknameScreenView::RefreshDoneState() {
    SetShown(_references.TxtNotAvailable, false);
    SetShown(_references.TxtInfo, false);
    const bool longEnough = ProfileNameRules::IsLongEnough(InputText());
    SetShown(_references.BtnDone, longEnough);
    SetShown(_references.BtnDisable, !longEnough);
    SetShown(longEnough ? _references.TxtInfo : _references.TxtNotAvailable, true);
    // Runs last because it may have to hide the TxtInfo shown just above, when no free change is
    // left.
    RefreshTexts();
}

// Starts from the editable look and returns there while no change has been counted. With a count
// of 1 it goes on to swap the field for the label and to hide both buttons, whatever
// RefreshDoneState chose.
void ProfileMenuNicknameScreenView::RefreshEditState() {
    if (_references.InputName != nullptr) _references.InputName->Object().SetActive(true);
    if (_references.TxtName != nullptr) _references.TxtName->Object().SetActive(false);
    if (NameChangeCount() <= 0) return;
    // The free change is used: the name stands as text.
    if (_references.InputName != nullptr) _references.InputName->Object().SetActive(false);
    SetShown(_references.BtnDone, false);
    SetShown(_references.BtnDisable, false);
    SetShown(_references.IconEditName, false);
    if (_references.TxtName != nullptr) _references.TxtName->Object().SetActive(true);
    SetShown(_references.TxtNicknameChangeInfo, true);
}

void ProfileMenuNicknameScreenView::RefreshTexts() {
    const bool free = NameChangeCount() == 0;
    SetText(_references.TxtNicknameChangeInfo, free ? ONE_CHANGE_TEXT : NO_CHANGE_TEXT);
    SetShown(_references.TxtWaitForNewOnes, !free);
    if (!free) SetShown(_references.TxtInfo, false);
}

void ProfileMenuNicknameScreenView::OnInputValueChanged() {
    // The label follows each keystroke although it is hidden while editing, so it already holds
    // the right name when RefreshEditState swaps it in.
    if (Platform::Text* name = _references.TxtName) name->SetText(InputText());
    RefreshDoneState();
    RefreshEditState();
}

void ProfileMenuNicknameScreenView::OnInputSelected() {
    // Selecting the field, not pressing Done, is what analytics counts as the name change click.
    if (auto* firebase =
            Analytics::AnalyticService::Firebase("ProfileMenuNicknameScreenView", "OnInputSelected"))
        firebase->ProfileScreenAvatarNameChangeClicked(
            Analytics::FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeClick{});
}

void ProfileMenuNicknameScreenView::OnBtnDoneClicked() {
    App::Feedback::PlayButtonFeedback("ProfileMenuNicknameScreenView", "OnBtnDoneClicked");
    // The spinner is shown before the request goes out, so that an answer can only come after it
    // and hide it. Both the success and the fail handler do so.
    SetShown(_references.LoadingIcon, true);
    if (auto* playFab =
            App::Need<App::ServiceSlot::PlayFab>("ProfileMenuNicknameScreenView", "OnBtnDoneClicked"))
        playFab->UpdateTitleDisplayName(InputText());
}

void ProfileMenuNicknameScreenView::OnDisplayNameSuccess(
    Core::KEventSender, const Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs&) {
    constexpr const char* OWNER = "ProfileMenuNicknameScreenView";
    Platform::SettingsStore::Shared().SetInt(Backend::PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET,
                                             1);
    SetShown(_references.LoadingIcon, false);
    SetShown(_references.TxtNotAvailable, false);
    // The accepted name is read from the field, since the event's arguments are not used here.
    const std::string name = InputText();
    const Data::PlayerProfileData* profile = _model ? _model->PlayerProfileData : nullptr;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "OnDisplayNameSuccess")) {
        Analytics::FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeComplete data;
        data.AvatarName = name;
        // The old name has to be read before SetName below, because the model points at the live
        // profile record and could otherwise already give the new name.
        data.AvatarNameOld = profile != nullptr ? profile->Name.value_or("") : std::string();
        firebase->ProfileScreenAvatarNameChangeCompleted(data);
    }
    if (auto* profiles = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnDisplayNameSuccess"))
        profiles->SetName(name);
    // Compares with the name cached when the screen was shown, not with the live record. If "Anna"
    // was cached and "Anna" is accepted again, the flag is false; with "Bella" it is true.
    _isPlayerNameUpdated = name != _cachedPlayerName;
    // The redraw comes after SetName, so that it reads the change count the live record holds by
    // then. The order matters here as in OnShow: buttons first, then the edit state that may hide
    // them.
    RefreshDoneState();
    RefreshEditState();
    RefreshTexts();
}

void ProfileMenuNicknameScreenView::OnDisplayNameFail(
    Core::KEventSender, const Backend::PlayFabUpdateTitleDisplayNameFailEventArgs& e) {
    // Every failure ends the wait and leaves the typed name in the field, so the player can edit
    // it and try again. The message for a name in use shares its label with the one for a short
    // name and stays until RefreshDoneState next runs, for example at the next keystroke.
    SetShown(_references.LoadingIcon, false);
    // A profane name, a time-out or another error shows nothing.
    if (e.FailReason == UpdateTitleDisplayNameFailReason::AlreadyInUse)
        SetShown(_references.TxtNotAvailable, true);
}

// --- statistics ---

void ProfileMenuStatsScreenView::OnShow() {
    const Data::StatsData* stats = _model ? _model->StatsData : nullptr;
    if (stats == nullptr) return;
    const Data::StatsCareerData& career = stats->CareerData;
    // Plain counts go through this helper and ratios through Percent; both end in SetText, so a
    // label missing from the scene is skipped.
    auto number = [](BorderedText* text, int value) { SetText(text, std::to_string(value)); };
    number(_references.TxtPlayedValue, career.TotalMatchCount);
    number(_references.TxtWinCount, career.WinCount);
    SetText(_references.TxtWinRatio, Percent(career.WinRatio()));
    number(_references.TxtLostCount, career.LostCount);
    number(_references.TxtPoints, career.MaxScored);
    SetText(_references.TxtPoints1, Percent(career.ShotCount1PointRatio()));
    SetText(_references.TxtPoints2, Percent(career.ShotCount2PointRatio()));
    SetText(_references.TxtPoints3, Percent(career.ShotCount3PointRatio()));
    number(_references.TxtBonusCleanShot, career.TotalCleanShot);
    number(_references.TxtBonusBestWinStreak, career.BestWinStreak);
    number(_references.TxtBonusLoseStreak, career.WorstLoseStreak);
    number(_references.TxtBonusBestCombo, career.BestCombo);
    // The day count comes from the helper, not from the career record that feeds the other labels.
    number(_references.TxtRegisterDay, Application::Managers::StatsCareerDataHelper::GetRegisterDayCount());
}

// --- account linking ---

void ProfileMenuLoginScreenView::InitContent() {
    // Puts the buttons, disabled pictures and spinners back to the unlinked look before asking the
    // store, because this also runs after linking ends and must clear what the last run or a tap
    // left behind.
    SetShown(_references.ContainerApple, false);
    SetShown(_references.BtnFacebook, true);
    SetShown(_references.BtnApple, true);
    SetShown(_references.ImgBtnFacebookDisable, false);
    SetShown(_references.ImgBtnAppleDisable, false);
    SetShown(_references.GoIconLoadingAnimFacebook, false);
    SetShown(_references.GoIconLoadingAnimApple, false);
    // Swaps both buttons for their disabled pictures, whichever platform is linked, so one linked
    // platform leaves neither button to tap.
    const auto lockBoth = [this] {
        SetShown(_references.BtnFacebook, false);
        SetShown(_references.BtnApple, false);
        SetShown(_references.ImgBtnFacebookDisable, true);
        SetShown(_references.ImgBtnAppleDisable, true);
    };
    if (Backend::PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook)) {
        SetShown(_references.ContainerApple, false);
        lockBoth();
    }
    if (Backend::PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId::Apple)) {
        SetShown(_references.ContainerFacebook, false);
        lockBoth();
    }
}

void ProfileMenuLoginScreenView::OnAddEvents() {
    const Platform::Weak<ProfileMenuLoginScreenView> self(this);
    if (UI::Controls::KButton* facebook = _references.BtnFacebook)
        facebook->AddOnClickListener([self] {
            if (auto* view = self.Get()) view->OnBtnLoginClicked(PlayFabLoginPlatformId::Facebook);
        });
    if (UI::Controls::KButton* apple = _references.BtnApple)
        apple->AddOnClickListener([self] {
            if (auto* view = self.Get()) view->OnBtnLoginClicked(PlayFabLoginPlatformId::Apple);
        });
    // The login module's reports that linking, or the choice between the device's and the
    // cloud's data, ended.
    auto* playFab = App::Need<App::ServiceSlot::PlayFab>("ProfileMenuLoginScreenView", "OnAddEvents");
    // Both events lead to OnLinkingEnded. Without the service or its login module the buttons are
    // still bound, but no end of linking is reported to this view.
    if (Backend::PlayFabServiceModuleLogin* login = playFab != nullptr ? playFab->LoginModule() : nullptr) {
        _loginSubscriptions.Add(login->OnStartProcessLinkAccountCompletedEvent, this,
                                &ProfileMenuLoginScreenView::OnLinkAccountCompleted);
        _loginSubscriptions.Add(login->OnStartProcessSelectDataResourceCompletedEvent, this,
                                &ProfileMenuLoginScreenView::OnSelectDataResourceCompleted);
    }
}

void ProfileMenuLoginScreenView::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnFacebook, _references.BtnApple})
        if (button != nullptr) button->RemoveOnClickListener();
    _loginSubscriptions.Clear();
}

void ProfileMenuLoginScreenView::OnBtnLoginClicked(PlayFabLoginPlatformId platform) {
    constexpr const char* OWNER = "ProfileMenuLoginScreenView";
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnLoginClicked");
    // Remembered because the completion handlers ignore their event arguments; OnLinkingEnded
    // reads this field to find the spinner and button to restore.
    _currentPlatformId = platform;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, "OnBtnLoginClicked")) {
        Analytics::FirebaseAnalyticEventData_LoginConnectStarted data;
        data.Level = Application::Helpers::PlayerLevel::Current();
        data.FromScreen = "Profile";
        data.Method = std::string(Platform::EnumName(platform));
        firebase->LoginConnectStarted(data);
    }
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnBtnLoginClicked"))
        playFab->LinkAccount(platform);
    const bool facebook = platform == PlayFabLoginPlatformId::Facebook;
    SetShown(facebook ? _references.GoIconLoadingAnimFacebook : _references.GoIconLoadingAnimApple, true);
    // Only the interactable state changes here, not the visibility, so the tapped button stays in
    // view beside its spinner but can't start a second request.
    if (UI::Controls::KButton* button = facebook ? _references.BtnFacebook : _references.BtnApple)
        button->SetInteractable(false);
}

void ProfileMenuLoginScreenView::OnLinkAccountCompleted(
    Core::KEventSender, const Backend::PlayFabServiceModuleLogin_StartProcessLinkCompletedEventArgs&) {
    OnLinkingEnded();
}

void ProfileMenuLoginScreenView::OnSelectDataResourceCompleted(
    Core::KEventSender,
    const Backend::PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs&) {
    OnLinkingEnded();
}

// Doesn't ask whether linking succeeded: it ends the wait and lets InitContent read the result
// from the login store. A second call, when both events arrive, gives the same look for the same
// store state.
void ProfileMenuLoginScreenView::OnLinkingEnded() {
    const bool facebook = _currentPlatformId == PlayFabLoginPlatformId::Facebook;
    SetShown(facebook ? _references.GoIconLoadingAnimFacebook : _references.GoIconLoadingAnimApple, false);
    if (UI::Controls::KButton* button = facebook ? _references.BtnFacebook : _references.BtnApple)
        button->SetInteractable(true);
    InitContent();
}

}  // namespace Tessaly::Swishvale::Lobby
