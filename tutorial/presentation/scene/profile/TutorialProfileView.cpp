/*
 * Fills the profile step's widgets when it is shown, then turns typing, presses, avatar changes
 * and backend answers into changes of the scene objects in _references. Done only sends the typed
 * name to PlayFab; the answer comes later through one of two subscribed events. Success raises
 * OnBtnDoneClickedEvent, on which the controller stores the name, while failure stays inside the
 * view and touches only marks, warnings and heading alpha. An avatar choice comes back as the
 * profile manager's change event, which updates and redraws the items made on the first show.
 */
#include "tutorial/presentation/scene/profile/TutorialProfileView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/KMono.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/presentation/profile/ProfileNamePopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/presentation/scene/profile/TutorialProfileAvatarItemUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Backend::UpdateTitleDisplayNameFailReason;

constexpr const char* OWNER = "TutorialProfileView";

}  // namespace

// Read afresh at each use, so no copy of the typed name is kept in the view. Without a name field
// the text is empty, which is too short for Done.
std::string TutorialProfileView::InputText() const {
    return _references.InputName != nullptr ? _references.InputName->GetText() : std::string();
}

// --- content ---

void TutorialProfileView::InitContent() {
    // Runs on each show. The info panel, name and marks are set again every time, while the avatar
    // items are made once and keep the states they had.
    UI::Controls::SetShown(_references.InfoContainer, false);
    InitName();
    InitCheckDecline();
    if (!_avatarItemUIListBuilt) InitAvatarUIList();
}

void TutorialProfileView::InitName() {
    // A profile that has no name yet gives an empty field.
    const std::string name = _model ? _model->PlayerProfileData.Name.value_or("") : std::string();
    // Set without notifying, so the ValueChanged handler does not run for it; that is why the Done
    // state is refreshed by hand on the next line.
    if (Platform::InputField* input = _references.InputName) input->SetTextWithoutNotify(name);
    RefreshBtnDoneState();
}

// Starts the step with the accepted mark, so a refused mark left from an earlier show is gone.
void TutorialProfileView::InitCheckDecline() {
    UI::Controls::SetShown(_references.GoCheckContainer, true);
    UI::Controls::SetShown(_references.GoDeclineContainer, false);
}

void TutorialProfileView::InitAvatarUIList() {
    // Raised before any item is made: InitContent calls this method once per view, whatever comes
    // of the lookup below.
    _avatarItemUIListBuilt = true;
    // Drops the pointers only. The item objects stay in the container, so a second call would put
    // a second set beside the first.
    _avatarItemUIList.clear();
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "InitAvatarUIList");
    if (profile == nullptr) return;
    // A copy: showing an item may reach the profile manager again.
    const std::vector<std::string> avatarIds = profile->PlayerProfileAvatarIdList();
    for (const std::string& avatarId : avatarIds) {
        TutorialProfileAvatarItemUI* item = CreateTutorialProfileAvatarItemUI(avatarId);
        // A failed item is left out and the rest still appear. The item list can thus be shorter
        // than the id list, so match items by AvatarId, not by index.
        if (item == nullptr) continue;
        item->Show();
        _avatarItemUIList.push_back(item);
    }
}

// Makes one item under the container and gives it its data before the caller shows it. A missing
// container or item component is reported and gives null.
TutorialProfileAvatarItemUI* TutorialProfileView::CreateTutorialProfileAvatarItemUI(
    const std::string& avatarId) {
    Platform::SceneObject* container = _references.AvatarItemUIContainer;
    if (container == nullptr) {
        Core::Missing(OWNER, "CreateTutorialProfileAvatarItemUI", "the avatar item container");
        return nullptr;
    }
    // The template is found by name, which works because the view's own template registers it
    // while building the screen.
    Platform::SceneObject* object =
        Platform::ObjectTemplates::Instantiate(_references.AvatarItemUITemplate, container);
    auto* item = object != nullptr ? object->Get<TutorialProfileAvatarItemUI>() : nullptr;
    if (item == nullptr) {
        Core::Missing(OWNER, "CreateTutorialProfileAvatarItemUI", "TutorialProfileAvatarItemUI");
        return nullptr;
    }
    // Named after its avatar, so each item has a path of its own.
    object->SetName(std::string(TutorialProfileAvatarItemUI::TEMPLATE_NAME) + "_" + avatarId);
    // The first selection comes from the model the step was opened with. For avatars a, b, c and a
    // stored b, the items start Normal, Selected, Normal; later changes go through AvatarSelected.
    const std::string stored = _model ? _model->PlayerProfileData.AvatarId : std::string();
    auto data = std::make_shared<TutorialProfileAvatarItemUIData>();
    data->AvatarId = avatarId;
    data->State = avatarId == stored ? TutorialProfileAvatarItemUIState::Selected
                                     : TutorialProfileAvatarItemUIState::Normal;
    item->SetData(std::move(data));
    return item;
}

void TutorialProfileView::RefreshBtnDoneState() {
    UI::Controls::KButton* done = _references.BtnDone;
    if (done == nullptr) return;
    // Length counts UTF-16 units: "Anna" has 4 and keeps Done off, "Annie" has 5 and turns it on.
    // The two calls below take opposite values of this one test and must change together.
    const bool enabled = Lobby::ProfileNameRules::IsLongEnough(InputText());
    done->SetDisable(!enabled);
    done->SetInteractable(enabled);
}

void TutorialProfileView::AvatarSelected(const std::string& avatarId) {
    for (TutorialProfileAvatarItemUI* item : _avatarItemUIList) {
        // The data is shared with the item, so writing State here changes what the item holds;
        // Refresh must come after it to draw the new state. An id that no item holds leaves them
        // all Normal.
        const std::shared_ptr<TutorialProfileAvatarItemUIData>& data = item->Data();
        if (data == nullptr) continue;
        data->State = data->AvatarId == avatarId ? TutorialProfileAvatarItemUIState::Selected
                                                 : TutorialProfileAvatarItemUIState::Normal;
        item->Refresh();
    }
}

void TutorialProfileView::SetHeadingsAlpha(float alpha) {
    for (Components::UI::BorderedTextUIComponent* text : {_references.TxtHeader, _references.TxtTitle})
        if (text != nullptr) text->SetAlpha(alpha);
}

// --- events ---

void TutorialProfileView::OnAddEvents() {
    // Removing first makes a repeated call harmless: without it each handler could run twice for
    // one event.
    OnRemoveEvents();
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnAddEvents"))
        _subscriptions.Add(profile->OnAvatarChangedEvent, this,
                           &TutorialProfileView::OnSelectedAvatarChanged);
    if (Platform::InputField* input = _references.InputName) {
        // The text passed along is ignored, since the handler reads the field through InputText.
        _subscriptions.Add(input->ValueChanged, this,
                           [this](const std::string&) { OnInputNameValueChanged(); });
        _subscriptions.Add(input->Selected, this, [this](const std::string&) { OnInputNameValueSelected(); });
    }
    // Click listeners are kept by the buttons, outside _subscriptions, so one could run after the
    // view is gone. Each listener therefore copies this weak handle and does nothing once it is
    // empty.
    const Platform::Weak<TutorialProfileView> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (TutorialProfileView::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (TutorialProfileView* view = self.Get()) (view->*handler)();
        });
    };
    listen(_references.BtnInfo, &TutorialProfileView::OnBtnInfoClicked);
    listen(_references.BtnDone, &TutorialProfileView::OnBtnDoneClicked);
    // These events belong to the service, not to a single request, so the answers to several
    // presses of Done all arrive at the same two handlers.
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(playFab->OnPlayFabUpdateTitleDisplayNameSuccessEvent, this,
                           &TutorialProfileView::OnPlayFabUpdateTitleDisplayNameSuccess);
        _subscriptions.Add(playFab->OnPlayFabUpdateTitleDisplayNameFailEvent, this,
                           &TutorialProfileView::OnPlayFabUpdateTitleDisplayNameFail);
    }
}

void TutorialProfileView::OnRemoveEvents() {
    // Clicks are not part of _subscriptions and need their own removal. This also runs at the
    // start of OnAddEvents, when there may be nothing to remove.
    for (UI::Controls::KButton* button : {_references.BtnInfo, _references.BtnDone})
        if (button != nullptr) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Typing leaves the marks and warnings as they are; only Done follows the text.
void TutorialProfileView::OnInputNameValueChanged() {
    RefreshBtnDoneState();
}

void TutorialProfileView::OnInputNameValueSelected() {
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "OnInputNameValueSelected"))
        firebase->ProfileScreenAvatarNameChangeClicked(
            Analytics::FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeClick{});
}

void TutorialProfileView::OnSelectedAvatarChanged(
    Core::KEventSender, const Application::Managers::PlayerProfileManagerAvatarChangedEventArgs& e) {
    // Sent for every change, the same avatar again too.
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "OnSelectedAvatarChanged")) {
        Analytics::FirebaseAnalyticEventData_ScreenProfileAvatarIconClick data;
        data.AvatarId = e.AvatarId;
        firebase->ProfileScreenAvatarIconClicked(data);
    }
    // Outside the analytics check, so the selection moves even when no analytics module is found.
    AvatarSelected(e.AvatarId);
}

// With presses at 0 and 2 seconds the panel hides at 3, not at 5. If there is no KMono to run the
// wait, the panel stays open until the next show hides it.
void TutorialProfileView::OnBtnInfoClicked() {
    UI::Controls::SetShown(_references.InfoContainer, true);
    // Each press starts a wait of its own; the first to end hides the panel.
    if (Core::KMono* mono = Core::KMono::Instance())
        mono->Call(
            Platform::WeakAny(Platform::Weak<TutorialProfileView>(this)),
            [self = Platform::Weak<TutorialProfileView>(this)] {
                // The view may have been destroyed during the wait, so it is looked up again
                // before use.
                if (TutorialProfileView* view = self.Get())
                    UI::Controls::SetShown(view->_references.InfoContainer, false);
            },
            INFO_SECONDS);
    else
        Core::Missing(OWNER, "OnBtnInfoClicked", "KMono");
}

void TutorialProfileView::OnBtnDoneClicked() {
    // The spinner goes on before the request, so even an answer given during the call would find
    // it on and turn it off. The name's length is not checked here; that rests on Done being
    // disabled for short names.
    UI::Controls::SetShown(_references.LoadingIcon, true);
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnBtnDoneClicked"))
        playFab->UpdateTitleDisplayName(InputText());
}

void TutorialProfileView::OnPlayFabUpdateTitleDisplayNameSuccess(
    Core::KEventSender, const Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs&) {
    // Kept in the local settings and written before the event is raised, so the controller's
    // handler already finds it set.
    Platform::SettingsStore::Shared().SetInt(Backend::PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET,
                                             1);
    UI::Controls::SetShown(_references.LoadingIcon, false);
    UI::Controls::SetShown(_references.GoCheckContainer, true);
    // The profile goes to the backend once the controller has stored the name: sent here, it
    // would carry the name before the change.
    Extensions::KExtensions::Raise(OnBtnDoneClickedEvent, this,
                                   TutorialProfileDoneClickedEventArgs(InputText()));
}

void TutorialProfileView::OnPlayFabUpdateTitleDisplayNameFail(
    Core::KEventSender, const Backend::PlayFabUpdateTitleDisplayNameFailEventArgs& e) {
    // Clears what an earlier refusal left before looking at the reason, so each case below only
    // adds its own signs. A taken name followed by a timeout brings the headings from 0.5 back to
    // 1 and hides the warning.
    UI::Controls::SetShown(_references.LoadingIcon, false);
    UI::Controls::SetShown(_references.ProfanityWarning, false);
    UI::Controls::SetShown(_references.AlreadyInUseWarning, false);
    SetHeadingsAlpha(1.0f);
    UI::Controls::SetShown(_references.GoCheckContainer, false);
    UI::Controls::SetShown(_references.GoDeclineContainer, false);
    switch (e.FailReason) {
        case UpdateTitleDisplayNameFailReason::AlreadyInUse:
            UI::Controls::SetShown(_references.AlreadyInUseWarning, true);
            SetHeadingsAlpha(REFUSED_ALPHA);
            UI::Controls::SetShown(_references.GoDeclineContainer, true);
            break;
        case UpdateTitleDisplayNameFailReason::ProfaneDisplayName:
            // Refused without a word: the profanity warning stays hidden.
            SetHeadingsAlpha(REFUSED_ALPHA);
            UI::Controls::SetShown(_references.GoDeclineContainer, true);
            break;
        // Neither says anything about the name itself, so no mark or warning is shown and the
        // player can press Done again.
        case UpdateTitleDisplayNameFailReason::Timeout:
        case UpdateTitleDisplayNameFailReason::Other:
            break;
    }
}

}  // namespace Tessaly::Swishvale::Tutorial
