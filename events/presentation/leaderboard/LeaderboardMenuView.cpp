/*
 * Shows the state of the leaderboard screen and turns its button clicks into events, leaving the
 * decisions to the controller that listens. The refresh methods take the board as an argument,
 * since the view itself keeps no record of which tab is shown. The countdown is the exception to
 * being told what to display: it reads the next reset from the leaderboard manager. Click
 * listeners are added and removed as a set, and the tab dots change through a delayed routine
 * while the other indicators change at once.
 */
#include "events/presentation/leaderboard/LeaderboardMenuView.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "events/application/LeaderboardManager.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "LeaderboardMenuView";

using Common::LeaderboardType;
using Tessaly::Extensions::KExtensions;

// Lets the refresh methods run when a text is absent from the scene references.
void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}
// Must agree with the controller's StatisticName, or the countdown would belong to a different
// board than the table.
const std::string& StatisticName(LeaderboardType type) {
    return type == LeaderboardType::Crown ? App::Config::LEADERBOARD_STATISTICS_CROWN
                                          : App::Config::LEADERBOARD_STATISTICS_RING;
}

}  // namespace

// A description of "crown" would give "Crown" followed by the suffix, while StatLabel would make
// "CROWN" of it.
std::string LeaderboardMenuView::ResetInfo(LeaderboardType type) {
    return KExtensions::ToTitleCase(KExtensions::GetDescriptionFromEnum(type)) + RESET_INFO_SUFFIX;
}

std::string LeaderboardMenuView::StatLabel(LeaderboardType type) {
    return KExtensions::ToUpperInvariant(KExtensions::GetDescriptionFromEnum(type));
}

// The tab dots are left out here; the controller turns them on through SetAllWaiting.
void LeaderboardMenuView::OnShow() {
    SetLastResultsWaitingResponseActive(true);
    SetEntityPanelWaitingResponseActive(true);
}

void LeaderboardMenuView::RefreshLeaderboard(LeaderboardType type) {
    RefreshLeaderboardBackground(type);
    RefreshLeaderboardButtons(type);
    SetText(_references.TxtResetInfo, ResetInfo(type));
    SetText(_references.TxtStatLabel, StatLabel(type));
    // Updates the countdown at once, so the other board's time does not linger until the next
    // tick.
    RefreshTimer(type);
}

// Looks and clicks run opposite ways. With Crown shown, its button has the normal look but takes
// no clicks, while Ring has the dark look and can be clicked; so the shown board cannot be chosen
// again from its own tab.
void LeaderboardMenuView::RefreshLeaderboardButtons(LeaderboardType type) {
    const bool crown = type == LeaderboardType::Crown;
    if (UI::Controls::KButton* button = _references.BtnCrown) {
        button->SetDisable(!crown);
        button->SetInteractable(!crown);
    }
    if (UI::Controls::KButton* button = _references.BtnRing) {
        button->SetDisable(crown);
        button->SetInteractable(crown);
    }
}

void LeaderboardMenuView::RefreshLeaderboardBackground(LeaderboardType type) {
    if (_references.ImgBackground != nullptr)
        KExtensions::SetColor(*_references.ImgBackground,
                              Utilities::KRarityColor::GetLeaderboardBackgroundTypeHex(
                                  type, false, Common::MatchType::NormalMode));
}

void LeaderboardMenuView::RefreshTimer(LeaderboardType type) {
    // Quietly "Finished!" without the manager: no reset is known then.
    const auto* boards = App::AppManagerContainer::Find<App::AppManagerSlot::Leaderboard>();
    const Data::LeaderboardData* data =
        boards != nullptr ? boards->GetLeaderboardData(StatisticName(type)) : nullptr;
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    // Falling back to the same now that is subtracted below makes the difference exactly 0, which
    // shows the finished text. A reset 90 seconds ago gives -90 and ends the same way; only a time
    // still ahead is formatted.
    const Platform::DateTime end = data != nullptr && data->NextResetDate ? *data->NextResetDate : now;
    const double seconds = end.SecondsSince(now);
    SetText(_references.TxtTimeLeft,
            seconds <= 0.0 ? std::string(FINISHED)
                           : Util::KTimeUtil::Format(seconds, Util::KTimeFormatStyle::DD_HH_MM));
}

void LeaderboardMenuView::SetEntityPanelWaitingResponseActive(bool active) {
    UI::Controls::SetShown(_references.GoEntityPanelWaitingResponse, active);
}

void LeaderboardMenuView::SetLastResultsWaitingResponseActive(bool active) {
    UI::Controls::SetShown(_references.GoBtnLastResultsWaitingResponse, active);
}

void LeaderboardMenuView::SetLeaderboardButtonsWaitingResponseActive(bool active, float delay) {
    // A hidden view runs no routine: its tabs are set on the next show.
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(SetLeaderboardButtonsWaitingResponseActiveRoutine(active, delay));
}

// Both arguments are taken by value, so the coroutine keeps its own copies across the wait and
// does not depend on the caller's variables.
Platform::Routine LeaderboardMenuView::SetLeaderboardButtonsWaitingResponseActiveRoutine(bool active,
                                                                                         float delay) {
    co_await Platform::WaitForSeconds(delay);
    UI::Controls::SetShown(_references.GoBtnCrownWaitingResponse, active);
    UI::Controls::SetShown(_references.GoBtnRingWaitingResponse, active);
}

void LeaderboardMenuView::OnBtnCrownClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnCrownClicked");
    KExtensions::Raise(OnBtnCrownClickedEvent, this);
}

void LeaderboardMenuView::OnBtnRingClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnRingClicked");
    KExtensions::Raise(OnBtnRingClickedEvent, this);
}

void LeaderboardMenuView::OnBtnLastResultsClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnLastResultsClicked");
    // The dots go on before the event is raised because a listener may answer within the call and
    // turn them off again. Raised the other way round, they would stay on after the popup had
    // opened.
    SetLastResultsWaitingResponseActive(true);
    KExtensions::Raise(OnBtnLastResultsClickedEvent, this);
}

void LeaderboardMenuView::OnBtnRewardTableClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnRewardTableClicked");
    KExtensions::Raise(OnBtnRewardTableClickedEvent, this);
}

void LeaderboardMenuView::OnAddEvents() {
    // Clears earlier listeners first, so that adding events twice does not leave a button with two
    // handlers.
    OnRemoveEvents();
    // The listeners hold the view weakly: a click that comes after the view is gone finds null and
    // does nothing.
    const Platform::Weak<LeaderboardMenuView> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (LeaderboardMenuView::*handler)()) {
        if (button == nullptr) return;
        // The inner lambda copies self and handler because it outlives this method; the outer one
        // may take self by reference, as it is used only here.
        button->AddOnClickListener([self, handler] {
            if (LeaderboardMenuView* view = self.Get()) (view->*handler)();
        });
    };
    listen(_references.BtnCrown, &LeaderboardMenuView::OnBtnCrownClicked);
    listen(_references.BtnRing, &LeaderboardMenuView::OnBtnRingClicked);
    listen(_references.BtnLastResults, &LeaderboardMenuView::OnBtnLastResultsClicked);
    listen(_references.BtnRewardTable, &LeaderboardMenuView::OnBtnRewardTableClicked);
}

// Covers the same four buttons as OnAddEvents, so a button added there has to be added here as
// well.
void LeaderboardMenuView::OnRemoveEvents() {
    for (UI::Controls::KButton* button :
         {_references.BtnCrown, _references.BtnRing, _references.BtnLastResults, _references.BtnRewardTable})
        if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Events
