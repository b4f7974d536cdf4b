/*
 * Fills the state views of a court card and keeps them current while they are open. A show hook
 * draws the view's data record into its scene references, wires its button if it has one and,
 * where a countdown or rank is shown, subscribes to the events that redraw just that text. A press
 * goes through the button's listener to the view's click method, which plays the feedback and,
 * except in the locked view, raises the view's event. Rank updates are written back into the
 * record before they are drawn, so the record stays the source of the text.
 */
#include "events/presentation/blacktop/BlacktopMenuCourtStateViews.h"

#include <fmt/format.h>

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterData.h"
#include "events/application/BlacktopManager.h"
#include "events/presentation/blacktop/BlacktopCountdown.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Events {
namespace {

using Application::Managers::BlacktopManager;

// A reference left unset in the scene is skipped, so callers pass their widgets without testing
// them; the overload below does the same for bordered texts.
void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetText(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void Click(const char* owner, const char* step) {
    App::Feedback::PlayClip(owner, BlacktopCourtTexts::CLICK_CLIP);
    App::Feedback::PlayHaptic(owner, step);
}

// The rewards both the Available and the Locked view list.
void SetRewardTexts(const Data::BlacktopCourtConfigData& court, int gems, Platform::Text* xpWin,
                    Platform::Text* xpLose, Platform::Text* crown, Platform::Text* gem) {
    // Experience and crowns come from the court's configuration, while the gem count is passed in
    // because the view's record carries it separately.
    SetText(xpWin, BlacktopCourtTexts::Xp(court.RewardConfig.XpRewardConfig.XpWinValue));
    SetText(xpLose, BlacktopCourtTexts::Xp(court.RewardConfig.XpRewardConfig.XpLoseValue));
    SetText(crown, fmt::format("{0}", BlacktopCourtTexts::CrownValue(court)));
    SetText(gem, fmt::format("{0}", gems));
}

// The manager's current row of the court, for the rank an open view shows.
const BlacktopCourtRow* LiveRow(const std::optional<BlacktopCourtRow>& row, const char* owner) {
    // Null means there is nothing newer to show: the view has no row, the manager is absent, or it
    // returns no row for this court. Callers then keep the rank they hold.
    if (!row) return nullptr;
    const auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(owner, "OnBlacktopRankUpdated");
    return blacktop != nullptr ? blacktop->GetTournamentCourtData(row->CourtId) : nullptr;
}

// The tick and rank events an Active or Completed view follows.
template <typename TView>
void SubscribeRowEvents(Platform::Subscriptions& subscriptions, TView* view, const char* owner,
                        void (TView::*refreshTime)(), void (TView::*refreshRank)()) {
    // The two managers are looked up independently, so a view without one still follows the other.
    // The handlers hold the raw view pointer, which is why the subscriptions must be cleared on
    // hide. The refresh methods are private in the views; passing them as member pointers from
    // inside the view lets this helper call them.
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(owner, "OnShow"))
        subscriptions.Add(
            clock->OnDurationManagerTimerTickedEvent, view,
            [view, refreshTime](Core::KEventSender, const Core::KEventArgs&) { (view->*refreshTime)(); });
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(owner, "OnShow"))
        subscriptions.Add(
            blacktop->OnBlacktopRankUpdatedEvent, view,
            [view, refreshRank](Core::KEventSender, const Core::KEventArgs&) { (view->*refreshRank)(); });
}

}  // namespace

// The plus sign is part of the format: 25 gives "+25" and 0 gives "+0".
std::string BlacktopCourtTexts::Xp(int value) {
    return fmt::format("+{0}", value);
}

int BlacktopCourtTexts::CrownValue(const Data::BlacktopCourtConfigData& court) {
    // A court can list several statistics; only the one named by the prefix followed by this
    // court's id counts here. The match is exact, and the first one found wins.
    const std::string board = App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + court.Id;
    for (const Data::CourtLeaderboardStatisticsConfig& statistic :
         court.RewardConfig.LeaderboardStatisticsConfigList)
        if (statistic.StatName == board) return statistic.Value;
    return 0;
}

std::string BlacktopCourtTexts::Rank(const std::optional<BlacktopCourtRow>& row) {
    // The stored rank counts from zero: Rank 0 reads "#1" and Rank 4 reads "#5". Without a row the
    // text is also "#1", the same as for the leader.
    return fmt::format("#{0}", row ? row->Rank + 1 : 1);
}

// Each lookup on the way to the configuration may come back null; the method then returns early
// and the image keeps the picture it had.
void BlacktopCourtTexts::SetCharacterPicture(Platform::Image* image, const char* owner) {
    if (image == nullptr) return;
    const auto* characters = App::Need<App::AppManagerSlot::Character>(owner, "SetCharacterPicture");
    const Data::CharacterData* equipped =
        characters != nullptr ? characters->EquippedCharacterData() : nullptr;
    const Data::CharacterConfigData* config = equipped != nullptr ? equipped->ConfigData() : nullptr;
    if (config == nullptr) return;
    using Provider = Infrastructure::Services::SpriteResourceProvider;
    Provider::SetPicture(image, Provider::GetCharacterMedium(config->Name, Data::CharacterEmotionType::Idle));
}

// --- Available ---

void BlacktopMenuCourt_AvailableUI::OnShow() {
    constexpr const char* OWNER = "BlacktopMenuCourt_AvailableUI";
    // Without a record nothing is touched, neither the texts nor the button's state.
    if (!Data()) return;
    const BlacktopMenuCourt_AvailableUIData& data = *Data();
    SetText(_references.TxtOnlinePeopleCount, Platform::Device::FormatWhole(data.OnlinePeopleCount));
    SetRewardTexts(data.CourtConfigData, data.RewardGemValue, _references.TxtRewardXpWin,
                   _references.TxtRewardXpLose, _references.TxtRewardCrown, _references.TxtRewardGem);
    if (UI::Controls::KButton* enter = _references.BtnEnter) {
        const auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnShow");
        // A missing manager counts as not allowed, so Enter is then disabled. Both button flags
        // are set from this one answer and always change together.
        const bool allow = blacktop != nullptr && blacktop->AllowActivateCourt(data.CourtConfigData.Id);
        enter->SetDisable(!allow);
        enter->SetInteractable(allow);
        // Removing before adding keeps repeated shows without a hide between them from stacking
        // listeners, which would raise the event several times for one press.
        enter->RemoveOnClickListener();
        // The listener is stored in the button, so it holds a weak handle and looks the view up at
        // the press; if the view is gone, the press does nothing.
        const Platform::Weak<BlacktopMenuCourt_AvailableUI> self(this);
        enter->AddOnClickListener([self] {
            if (BlacktopMenuCourt_AvailableUI* view = self.Get()) view->OnBtnEnterClicked();
        });
    }
}

void BlacktopMenuCourt_AvailableUI::OnHide() {
    if (_references.BtnEnter != nullptr) _references.BtnEnter->RemoveOnClickListener();
}

void BlacktopMenuCourt_AvailableUI::OnBtnEnterClicked() {
    Click("BlacktopMenuCourt_AvailableUI", "OnBtnEnterClicked");
    // The event carries no court; the receiver has to know which card this view belongs to.
    Extensions::KExtensions::Raise(OnBtnEnterClickedEvent, this);
}

// --- Active ---

void BlacktopMenuCourt_ActiveUI::OnShow() {
    constexpr const char* OWNER = "BlacktopMenuCourt_ActiveUI";
    // Cleared before the record is tested, so a show without a record also drops the subscriptions
    // of the previous one.
    _subscriptions.Clear();
    if (!Data()) return;
    SetText(_references.TxtOnlinePeopleCount, Platform::Device::FormatWhole(Data()->OnlinePeopleCount));
    SetText(_references.TxtRank, BlacktopCourtTexts::Rank(Data()->CourtUserData));
    // Drawn once here because the next redraw comes only with a timer tick; otherwise the text
    // would show old content until then.
    RefreshTime();
    BlacktopCourtTexts::SetCharacterPicture(_references.ImgCharacter, OWNER);
    if (UI::Controls::KButton* ready = _references.BtnReady) {
        ready->RemoveOnClickListener();
        const Platform::Weak<BlacktopMenuCourt_ActiveUI> self(this);
        ready->AddOnClickListener([self] {
            if (BlacktopMenuCourt_ActiveUI* view = self.Get()) view->OnBtnReadyClicked();
        });
    }
    SubscribeRowEvents(_subscriptions, this, OWNER, &BlacktopMenuCourt_ActiveUI::RefreshTime,
                       &BlacktopMenuCourt_ActiveUI::RefreshRank);
    // A change of character replaces the picture at once, without a new show. Capturing OWNER
    // copies a pointer to a string literal, which outlives this call.
    if (auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>())
        _subscriptions.Add(characters->OnUpdateEquippedCharacterSucceededEvent, this,
                           [this, OWNER](Core::KEventSender, const auto&) {
                               BlacktopCourtTexts::SetCharacterPicture(_references.ImgCharacter, OWNER);
                           });
}

void BlacktopMenuCourt_ActiveUI::OnHide() {
    _subscriptions.Clear();
    if (_references.BtnReady != nullptr) _references.BtnReady->RemoveOnClickListener();
}

void BlacktopMenuCourt_ActiveUI::RefreshTime() {
    // The remaining time is worked out anew from the fixed end time on each call, not counted
    // down, so a missed tick leaves no lasting error.
    if (Data()) SetText(_references.TxtTimeLeft, BlacktopCountdown::Until(Data()->EndTime));
}

void BlacktopMenuCourt_ActiveUI::RefreshRank() {
    if (!Data()) return;
    // LiveRow returns null when the record has no row, so the write below is reached only with a
    // row to write to. Only the rank is copied; the rest of the row stays as it was at the show.
    // If the manager's Rank goes from 4 to 2, the text goes from "#5" to "#3".
    if (const BlacktopCourtRow* row = LiveRow(Data()->CourtUserData, "BlacktopMenuCourt_ActiveUI"))
        Data()->CourtUserData->Rank = row->Rank;
    SetText(_references.TxtRank, BlacktopCourtTexts::Rank(Data()->CourtUserData));
}

void BlacktopMenuCourt_ActiveUI::OnBtnReadyClicked() {
    Click("BlacktopMenuCourt_ActiveUI", "OnBtnReadyClicked");
    Extensions::KExtensions::Raise(OnBtnReadyClickedEvent, this);
}

// --- Completed ---

void BlacktopMenuCourt_CompletedUI::OnShow() {
    constexpr const char* OWNER = "BlacktopMenuCourt_CompletedUI";
    // As in the active view, old subscriptions go first, whether or not there is a record to draw.
    _subscriptions.Clear();
    if (!Data()) return;
    SetText(_references.TxtRank, BlacktopCourtTexts::Rank(Data()->CourtUserData));
    RefreshTime();
    BlacktopCourtTexts::SetCharacterPicture(_references.ImgCharacter, OWNER);
    if (UI::Controls::KButton* view = _references.BtnView) {
        view->RemoveOnClickListener();
        const Platform::Weak<BlacktopMenuCourt_CompletedUI> self(this);
        view->AddOnClickListener([self] {
            if (BlacktopMenuCourt_CompletedUI* live = self.Get()) live->OnBtnViewClicked();
        });
    }
    // Subscribing comes after the first drawing, so the handlers find the texts already filled and
    // only need to replace the time or the rank.
    SubscribeRowEvents(_subscriptions, this, OWNER, &BlacktopMenuCourt_CompletedUI::RefreshTime,
                       &BlacktopMenuCourt_CompletedUI::RefreshRank);
    if (auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>())
        _subscriptions.Add(characters->OnUpdateEquippedCharacterSucceededEvent, this,
                           [this, OWNER](Core::KEventSender, const auto&) {
                               BlacktopCourtTexts::SetCharacterPicture(_references.ImgCharacter, OWNER);
                           });
}

void BlacktopMenuCourt_CompletedUI::OnHide() {
    // Ends the ticks, rank updates and character changes together, since all three were added to
    // this one set.
    _subscriptions.Clear();
    if (_references.BtnView != nullptr) _references.BtnView->RemoveOnClickListener();
}

void BlacktopMenuCourt_CompletedUI::RefreshTime() {
    if (Data()) SetText(_references.TxtTimeLeft, BlacktopCountdown::Until(Data()->EndTime));
}

void BlacktopMenuCourt_CompletedUI::RefreshRank() {
    if (!Data()) return;
    // Updates the view's own copy, so a later redraw from the record shows the new rank even when
    // the manager has no row by then.
    if (const BlacktopCourtRow* row = LiveRow(Data()->CourtUserData, "BlacktopMenuCourt_CompletedUI"))
        Data()->CourtUserData->Rank = row->Rank;
    SetText(_references.TxtRank, BlacktopCourtTexts::Rank(Data()->CourtUserData));
}

void BlacktopMenuCourt_CompletedUI::OnBtnViewClicked() {
    Click("BlacktopMenuCourt_CompletedUI", "OnBtnViewClicked");
    Extensions::KExtensions::Raise(OnBtnViewClickedEvent, this);
}

// --- Processing ---

void BlacktopMenuCourt_ProcessingUI::OnShow() {
    _subscriptions.Clear();
    // The record is tested inside RefreshTime, not here: without one the view still subscribes,
    // and each tick does nothing until a record is there.
    RefreshTime();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>("BlacktopMenuCourt_ProcessingUI", "OnShow"))
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshTime(); });
}

void BlacktopMenuCourt_ProcessingUI::RefreshTime() {
    if (Data() && _txtTimeLeft != nullptr) _txtTimeLeft->SetText(BlacktopCountdown::Until(Data()->EndTime));
}

// --- Locked ---

void BlacktopMenuCourt_LockedUI::OnShow() {
    if (!Data()) return;
    const BlacktopMenuCourt_LockedUIData& data = *Data();
    SetRewardTexts(data.CourtConfigData, data.RewardGemValue, _references.TxtRewardXpWin,
                   _references.TxtRewardXpLose, _references.TxtRewardCrown, _references.TxtRewardGem);
    // The level is taken from the court's entry requirements, so a RequiredLevel of 12 reads
    // "OPENS AT LVL 12".
    SetText(_references.TxtUnlockInfo,
            fmt::format(UNLOCK_INFO, data.CourtConfigData.CourtEntryRequirementsConfig.RequiredLevel));
    // The button gets a listener although the court is closed, so that a touch is still answered
    // with sound and haptics.
    if (UI::Controls::KButton* locked = _references.BtnLocked) {
        locked->RemoveOnClickListener();
        const Platform::Weak<BlacktopMenuCourt_LockedUI> self(this);
        locked->AddOnClickListener([self] {
            if (BlacktopMenuCourt_LockedUI* view = self.Get()) view->OnBtnLockedClicked();
        });
    }
}

void BlacktopMenuCourt_LockedUI::OnHide() {
    if (_references.BtnLocked != nullptr) _references.BtnLocked->RemoveOnClickListener();
}

void BlacktopMenuCourt_LockedUI::OnBtnLockedClicked() {
    // Only the touch's feedback: a locked court opens nothing.
    Click("BlacktopMenuCourt_LockedUI", "OnBtnLockedClicked");
}

}  // namespace Tessaly::Swishvale::Events
