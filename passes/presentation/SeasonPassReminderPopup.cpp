/*
 * Runs the reminder that season pass rewards are waiting, and sends the player to the season pass
 * screen. OnShow fills the season name and both countdowns, picks the container that fits the
 * season's state, and then starts listening. From there the clock refreshes the times, a state
 * change swaps the containers, and a reset closes the popup. The times come from the popup's data,
 * while the state and the season number are read from the season pass manager.
 */
#include "passes/presentation/SeasonPassReminderPopup.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "common/SeasonPassConfigData.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassCountdown.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Passes {

TESSALY_POPUP(SeasonPassReminderPopup, Lobby);

namespace {

constexpr const char* OWNER = SeasonPassReminderPopup::POPUP_NAME;

void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}
}  // namespace

void SeasonPassReminderPopup::OnShow() {
    if (!Data()) SetData(std::make_shared<Application::Managers::SeasonPassReminderPopupData>());
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnShow");
    const Data::SeasonPassUserData* record = season != nullptr ? season->SeasonPassUserData() : nullptr;
    SetText(_references.TxtSeasonName,
            record != nullptr ? fmt::format("SEASON {0}", record->Id) : std::string());
    // Content is settled before AddEvents, so a tick or a state change arrives at a popup that is
    // already filled.
    InitTimers();
    InitContainers();
    AddEvents();
}

// Active shows the countdown to the end and ExtraDuration shows the hurry-up part. In any other
// state, or without a record, both are hidden. It also runs on state updates, so an open popup
// swaps its parts when the season ends.
void SeasonPassReminderPopup::InitContainers() {
    const auto* season = App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>();
    const Data::SeasonPassUserData* record = season != nullptr ? season->SeasonPassUserData() : nullptr;
    UI::Controls::SetShown(_references.CurrentSeasonContainer,
                           record != nullptr && record->State == Data::SeasonPassState::Active);
    UI::Controls::SetShown(_references.HurryUpContainer,
                           record != nullptr && record->State == Data::SeasonPassState::ExtraDuration);
}

// Writes both times whichever container is visible, so a swap by InitContainers shows a current
// value at once. Without a config it returns and leaves the texts as they are.
void SeasonPassReminderPopup::InitTimers() {
    const Data::SeasonPassConfigData* config = Data() ? Data()->ConfigData : nullptr;
    if (config == nullptr) return;
    SetText(_references.TxtCurrentSeasonTime,
            SeasonPassCountdown::Until(config->EndDate, SeasonPassCountdown::FINISHED));
    // The next season is counted from the end of the claim time, not of the season: with an
    // EndDate of 12:00 and an ExtraDuration of 3600 it counts to 13:00.
    SetText(_references.TxtNextSeasonTime,
            SeasonPassCountdown::Until(config->EndDate.AddSeconds(config->ExtraDuration),
                                       SeasonPassCountdown::NEXT_SEASON_NOW));
}

// Claims nothing itself; it only opens the screen where that happens.
void SeasonPassReminderPopup::OnBtnClaimClicked() {
    constexpr const char* STEP = "OnBtnClaimClicked";
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, STEP);
    // The menu is switched first and the store is hidden only if it is open. Hide sits outside
    // this block, so the popup closes even when there is no lobby manager.
    if (Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, STEP)) {
        lobby->ChangeHomeMenu(Lobby::HomeMenu::SeasonPass);
        if (lobby->StoreVisibilityState()) lobby->HideStore();
    }
    Hide();
}

void SeasonPassReminderPopup::OnBtnCloseClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnCloseClicked");
    Hide();
}

void SeasonPassReminderPopup::OnAddEvents() {
    // Detaches whatever an earlier call attached, so repeated calls do not stack up listeners or
    // subscriptions.
    OnRemoveEvents();
    const Platform::Weak<SeasonPassReminderPopup> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (SeasonPassReminderPopup::*handler)()) {
        if (button == nullptr) return;
        // Captured by copy, since self and handler are locals of this call and the press comes
        // later; the weak handle does not keep the popup alive.
        button->AddOnClickListener([self, handler] {
            if (SeasonPassReminderPopup* popup = self.Get()) (popup->*handler)();
        });
    };
    listen(_references.BtnClose, &SeasonPassReminderPopup::OnBtnCloseClicked);
    listen(_references.BtnClaim, &SeasonPassReminderPopup::OnBtnClaimClicked);
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents")) {
        // A state update keeps the popup open and only changes its containers, whereas both reset
        // events hide it.
        _subscriptions.Add(season->OnSeasonPassStateUpdatedEvent, this,
                           &SeasonPassReminderPopup::OnSeasonStateUpdated);
        _subscriptions.Add(season->OnSeasonPassResetRequestedEvent, this,
                           &SeasonPassReminderPopup::OnSeasonReset);
        _subscriptions.Add(season->OnSeasonPassDataResetEvent, this, &SeasonPassReminderPopup::OnSeasonReset);
    }
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &SeasonPassReminderPopup::OnDurationTicked);
}

void SeasonPassReminderPopup::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnClose, _references.BtnClaim})
        if (button != nullptr) button->RemoveOnClickListener();
    // Drops the season and clock subscriptions together, so a new event added through
    // _subscriptions needs no removal line of its own.
    _subscriptions.Clear();
}

void SeasonPassReminderPopup::OnDurationTicked(Core::KEventSender, const Core::KEventArgs&) {
    const auto* season = App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>();
    // Only the times are refreshed here; the containers wait for the state event.
    if (season != nullptr && season->IsSeasonPassInitialized) InitTimers();
}

}  // namespace Tessaly::Swishvale::Passes
