#pragma once

#include <memory>
#include <string>

#include "common/LeaderboardType.h"
#include "events/presentation/leaderboard/LeaderboardMenuModel.h"
#include "events/presentation/leaderboard/LeaderboardMenuView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Managers {
struct ShowLeaderboardEntityPanelRequestedEventArgs;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelController;

// The leaderboard screen's controller. Every show asks the leaderboard manager for the shown
// tab's lists and waits; the lists' arrival shows that tab (even if the player chose the
// other meanwhile). A tab chosen within 10 s of its lists' last arrival is built from the
// stored lists at once, later it asks again. A failed request turns the indicators off and
// leaves the table empty. The shown tab and both arrival times last as long as the lobby.
class LeaderboardMenuController
    : public Tessaly::Mvc::KController<LeaderboardMenuModel, LeaderboardMenuView> {
public:
    static constexpr int LEADERBOARD_REQUEST_TIME_THRESHOLD = 10;
    static constexpr float BUTTONS_WAITING_OFF_DELAY = 0.5f;
    static constexpr const char* LAST_RESULTS_BUTTON_NAME = "Last_Week_Result";
    static constexpr const char* REWARDS_TABLE_BUTTON_NAME = "Rewards_Table";
    static constexpr const char* LAST_RESULTS_POPUP = "LeaderboardLastResultsPopup";
    static constexpr const char* REWARDS_TABLE_POPUP = "LeaderboardRewardsTablePopup";

    LeaderboardMenuController();
    ~LeaderboardMenuController() override;

    Common::LeaderboardType ActiveLeaderboardType() const { return _activeLeaderboardType; }
    const LeaderboardEntityPanelController* EntityPanelController() const {
        return _entityPanelController.get();
    }
    // The statistic a tab shows: "Crown" for Crown, "Ring" for any other.
    static const std::string& StatisticName(Common::LeaderboardType type);

    void RefreshLeaderboard(Common::LeaderboardType type);
    void OnBtnLastResultsClicked();
    void OnBtnRewardTableClicked();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void SetAllWaiting(bool active);
    void RequestOrInitLeaderboard(Common::LeaderboardType type);
    void InitEntityPanel(Common::LeaderboardType type);
    Platform::DateTime& LastArrival(Common::LeaderboardType type);
    // Both lists of the shown tab's previous period are stored.
    bool AllowShowLastResults() const;
    // `noPreviousPeriod`: the board has not reset yet; the popup shows its no-data page.
    void ShowLeaderboardLastResultsPopup(bool noPreviousPeriod = false);
    void OnShowLeaderboardEntityPanelRequested(
        const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e);
    void OnRequestFailed();
    void OnLastLeaderboardArrived(const char* line);

    std::unique_ptr<LeaderboardEntityPanelController> _entityPanelController;
    Common::LeaderboardType _activeLeaderboardType = Common::LeaderboardType::Crown;
    Platform::DateTime _lastTimeCrownLeaderboardRequested = Platform::DateTime::MinValue();
    Platform::DateTime _lastTimeRingLeaderboardRequested = Platform::DateTime::MinValue();
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
