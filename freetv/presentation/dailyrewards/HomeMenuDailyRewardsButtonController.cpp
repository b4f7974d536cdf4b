/*
 * Answers a press of the home menu's daily rewards button: it subscribes to the view's click
 * event, reports the press to analytics and asks the manager to open the popup if the calendar may
 * be shown.
 */
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "freetv/application/DailyRewardsManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {
constexpr const char* OWNER = "HomeMenuDailyRewardsButtonController";
}

bool HomeMenuDailyRewardsButtonController::AllowShowDailyRewards() {
    const auto* daily = App::Need<App::AppManagerSlot::DailyRewards>(OWNER, "AllowShowDailyRewards");
    // A missing manager counts as not allowed.
    return daily != nullptr && daily->AllowShowDailyRewards();
}

void HomeMenuDailyRewardsButtonController::OnAddEvents() {
    // Without a view there is nothing to subscribe to, and the press is never heard.
    if (HomeMenuDailyRewardsButtonView* view = View())
        _subscriptions.Add(
            view->OnBtnDailyRewardsClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnDailyRewardsClicked(); });
}

void HomeMenuDailyRewardsButtonController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void HomeMenuDailyRewardsButtonController::OnBtnDailyRewardsClicked() {
    constexpr const char* STEP = "OnBtnDailyRewardsClicked";
    namespace Analytics = Infrastructure::Services::Analytics;
    // Reported ahead of the check below, so a press that opens nothing is still counted.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    // Asked again at the press, because the period may have ended since the button was shown.
    if (!AllowShowDailyRewards()) return;
    if (auto* daily = App::Need<App::AppManagerSlot::DailyRewards>(OWNER, STEP))
        daily->ShowDailyRewardsPopup();
}

}  // namespace Tessaly::Swishvale::FreeTV
