/*
 * Shows the season record held by the model together with the current tier held by the season pass
 * manager. A full refresh writes the texts, then the two countdowns, then decides which panels are
 * visible. Between full refreshes, the clock's tick updates the countdowns alone and a season
 * state change updates the panels alone. Button clicks play feedback and leave as events for the
 * controller to handle.
 */
#include "passes/presentation/SeasonPassMenuView.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassMenuView";

using Util::KTimeUtil;

// Both overloads skip a null widget, so callers can pass scene references unchecked.
void SetText(Platform::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

void SetText(Components::UI::BorderedTextUIComponent* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

}  // namespace

void SeasonPassMenuView::OnShow() {
    // Clears an overlay left up by an earlier showing; OnRefresh does not touch it.
    SetWaitingResponseActive(false);
    OnRefresh();
}

void SeasonPassMenuView::OnRefresh() {
    InitTexts();
    RefreshTimer();
    RefreshContainers();
}

void SeasonPassMenuView::SetWaitingResponseActive(bool active) {
    UI::Controls::SetShown(_references.GoWaitingResponse, active);
}

void SeasonPassMenuView::InitTexts() {
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitTexts");
    const Data::SeasonPassTierUserData* tier = season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    // Without a record or a tier there is nothing to write: the texts stay empty.
    if (record == nullptr || tier == nullptr) {
        // The countdown texts are cleared here as well, but in a full refresh RefreshTimer runs
        // next and fills them again if the record has its config and just the tier is absent.
        for (Platform::Text* text :
             {_references.TxtActivateValue, _references.TxtStartedValue, _references.TxtCurrentProgress,
              _references.TxtCurrentSeasonTimeLeft, _references.TxtTimeLeftUntilNextSeason})
            SetText(text, "");
        SetText(_references.TxtSeasonName, "");
        SetText(_references.TxtCurrentTier, "");
        return;
    }
    SetText(_references.TxtSeasonName, "SEASON " + std::to_string(record->Id));
    // A value of 5 reads "x5" on both the activate and the started panel; without config both are
    // blank.
    const std::string value =
        record->ConfigData != nullptr ? "x" + std::to_string(record->ConfigData->Value) : "";
    SetText(_references.TxtActivateValue, value);
    SetText(_references.TxtStartedValue, value);
    // With 120 XP of 500 the text is "120/500"; a tier without config shows "120/0".
    const int required = tier->ConfigData != nullptr ? tier->ConfigData->TierRequiredXp : 0;
    SetText(_references.TxtCurrentProgress, std::to_string(tier->Xp) + "/" + std::to_string(required));
    SetText(_references.TxtCurrentTier, std::to_string(tier->Id));
}

void SeasonPassMenuView::RefreshTimer() {
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    // Leaves the countdown texts as they are when there is nothing to compute from.
    if (record == nullptr || record->ConfigData == nullptr) return;
    const Data::SeasonPassConfigData& config = *record->ConfigData;
    // One reading of the clock serves both countdowns, so they cannot drift apart within a
    // refresh.
    const Platform::DateTime now = Data::SeasonPassConfigData::RefDateTime();
    const double untilEnd = config.EndDate.SecondsSince(now);
    SetText(_references.TxtCurrentSeasonTimeLeft, KTimeUtil::FormatCountdown(untilEnd, SEASON_FINISHED));
    // The next season starts ExtraDuration seconds after this one ends. An hour before the end,
    // with 86400 extra, the countdowns get 3600 and 90000 seconds; after the end the first is
    // negative while the second still runs.
    const double untilNext = config.EndDate.AddSeconds(config.ExtraDuration).SecondsSince(now);
    SetText(_references.TxtTimeLeftUntilNextSeason, KTimeUtil::FormatCountdown(untilNext, NEXT_SEASON_NOW));
}

// Premium decides between the activate and started panels, the state decides the rest. Active
// without premium shows activate and progress; ExtraDuration with premium shows started and next
// season. No record counts as Inactive without premium, which hides all four.
void SeasonPassMenuView::RefreshContainers() {
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    const bool premium = record != nullptr && record->IsPremium;
    const Data::SeasonPassState state = record != nullptr ? record->State : Data::SeasonPassState::Inactive;
    UI::Controls::SetShown(_references.GoSeasonPassActivateContainer,
                           !premium && state == Data::SeasonPassState::Active);
    UI::Controls::SetShown(_references.GoSeasonPassStartedContainer, premium);
    UI::Controls::SetShown(_references.GoProgressContainer, state == Data::SeasonPassState::Active);
    UI::Controls::SetShown(_references.GoNextSeasonInfoContainer,
                           state == Data::SeasonPassState::ExtraDuration);
}

void SeasonPassMenuView::OnAddEvents() {
    // Dropping earlier listeners first keeps a repeated call from handling each click twice.
    OnRemoveEvents();
    // The button listeners hold a weak pointer, so a click that arrives after the view is gone
    // does nothing.
    const Platform::Weak<SeasonPassMenuView> self(this);
    if (UI::Controls::KButton* button = _references.BtnActivate)
        button->AddOnClickListener([self] {
            if (SeasonPassMenuView* view = self.Get()) view->OnBtnActivateClicked();
        });
    if (UI::Controls::KButton* button = _references.BtnHide)
        button->AddOnClickListener([self] {
            if (SeasonPassMenuView* view = self.Get()) view->OnBtnHideClicked();
        });
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents"))
        _subscriptions.Add(season->OnSeasonPassStateUpdatedEvent, this,
                           [this](Core::KEventSender, const auto&) { RefreshContainers(); });
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnAddEvents"))
        _subscriptions.Add(
            clock->OnDurationManagerTimerTickedEvent, this, [this](Core::KEventSender, const auto&) {
                // The manager is looked up again on each tick instead of being captured, and a
                // tick before the season pass is initialised, or without a record, is ignored.
                const auto* season = App::AppManagerContainer::Find<App::AppManagerSlot::SeasonPass>();
                if (season != nullptr && season->IsSeasonPassInitialized && _model &&
                    _model->SeasonPassUserData != nullptr)
                    RefreshTimer();
            });
}

void SeasonPassMenuView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnActivate) button->RemoveOnClickListener();
    if (UI::Controls::KButton* button = _references.BtnHide) button->RemoveOnClickListener();
    _subscriptions.Clear();
}

// Feedback comes before the event, so it has been requested before any handler reacts, for example
// by closing the menu.
void SeasonPassMenuView::OnBtnActivateClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnActivateClicked");
    Extensions::KExtensions::Raise(OnBtnActivateClickedEvent, this);
}

void SeasonPassMenuView::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Extensions::KExtensions::Raise(OnBtnHideClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Passes
