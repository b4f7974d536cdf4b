#pragma once

#include <memory>
#include <string>

#include "events/presentation/blacktop/BlacktopCourtInfoModel.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct ShowLeaderboardEntityPanelRequestedEventArgs;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelController;

// The court info panel's controller, made once by the Blacktop menu, with a new model on each
// opening. Every showing asks the leaderboard manager for the court leaderboard (the stored
// record is never fresh enough) and draws it when that board's answer arrives; Play asks the
// matchmaking manager for a Blacktop match on the court; the last-day results open the
// previous period's rewards popup while the manager allows it, else the last-day popup on its
// no-data page; the rewards table opens its popup.
class BlacktopCourtInfoController
    : public Tessaly::Mvc::KController<BlacktopCourtInfoModel, BlacktopCourtInfoView> {
public:
    static constexpr const char* LAST_DAY_POPUP = "BlacktopLeaderboardLastDayPopup";
    static constexpr const char* REWARDS_TABLE_POPUP = "BlacktopRewardsTablePopup";

    BlacktopCourtInfoController();
    ~BlacktopCourtInfoController() override;

    const LeaderboardEntityPanelController* EntityPanelController() const {
        return _leaderboardEntityPanelController.get();
    }
    // "Crown_Blacktop_" and the court's id; empty without a court.
    std::string LeaderboardName() const;

    void InitLeaderboard(bool requestLeaderboard);
    bool AllowShowLeaderboard() const;
    void RequestLeaderboard();

    void OnBtnPlayClicked();
    void OnBtnLastDayResultsClicked();
    void OnBtnRewardsTableClicked();
    void OnBtnHideClicked();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnShowLeaderboardEntityPanelRequested(
        const Application::Managers::ShowLeaderboardEntityPanelRequestedEventArgs& e);
    void OnRequestLeaderboardFailed();
    void OnMatchmakingRequestFailed();
    static void SetShown(Platform::SceneObject* object, bool shown);

    std::unique_ptr<LeaderboardEntityPanelController> _leaderboardEntityPanelController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
