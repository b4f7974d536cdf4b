#pragma once

#include <memory>
#include <string>

#include "app/IMatchLeaderboards.h"
#include "backend/commands/PFCommandResponse.h"
#include "common/LeaderboardData.h"
#include "common/MatchType.h"
#include "contracts/GetMatchEndLeaderboard.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Platform {
struct BackendError;
}
namespace Tessaly::Swishvale::Backend {
struct PlayFabLeaderboardGatheredEventArgs;
struct PlayFabLeaderboardAroundPlayerGatheredEventArgs;
struct GetLeaderboardResultData;
}  // namespace Tessaly::Swishvale::Backend
namespace Tessaly::Swishvale::Data {
struct CourtLeaderboardStatisticsConfig;
}

namespace Tessaly::Swishvale::Application::Managers {

struct RequestLeaderboardSentEventArgs : Core::KEventArgs {
    // The request was the manager's own start-up request, not a menu's.
    bool IsRequestAuto = false;
};

// The leaderboard whose panel may be shown now.
struct ShowLeaderboardEntityPanelRequestedEventArgs : Core::KEventArgs {
    std::string LeaderboardName;
};

// The backend leaderboards during a run, `Leaderboard` of the app manager container: asks the
// backend service for a leaderboard's top list and rows around the player (current or
// previous period), merges every answer into the leaderboard repository and tells the menus.
// It sends "GetMatchEndLeaderboard" for the match being played, re-ranks the player locally
// after a won match, and ticks once a second ("LeaderboardManager") for countdowns.
//
// A "total" request asks for both lists of one leaderboard; the panel event follows the
// answer that completes a pair of successful current answers, never for the start-up
// request's pair. The previous period of "Crown" is asked for after the first pair of
// current answers, until one previous-period answer arrived. Main thread only.
class LeaderboardManager : public Core::Managers::KManager, public IMatchLeaderboards {
public:
    static constexpr const char* TIMER_ID = "LeaderboardManager";
    static constexpr float TIMER_INTERVAL = 1.0f;

    LeaderboardManager();
    ~LeaderboardManager() override;

    Core::KEventHandler<> OnLeaderboardTimerTickedEvent;
    Core::KEventHandler<RequestLeaderboardSentEventArgs> OnRequestLeaderboardSentEvent;
    Core::KEventHandler<> OnRequestLeaderboardSucceededEvent;
    Core::KEventHandler<> OnRequestLeaderboardFailedEvent;
    Core::KEventHandler<> OnRequestLeaderboardAroundPlayerSucceededEvent;
    Core::KEventHandler<> OnRequestLeaderboardAroundPlayerFailedEvent;
    Core::KEventHandler<ShowLeaderboardEntityPanelRequestedEventArgs>
        OnShowLeaderboardEntityPanelRequestedEvent;
    Core::KEventHandler<> OnRequestLastLeaderboardSentEvent;
    Core::KEventHandler<> OnRequestLastLeaderboardSucceededEvent;
    Core::KEventHandler<> OnRequestLastLeaderboardAroundPlayerSucceededEvent;
    Core::KEventHandler<> OnRequestGetMatchEndLeaderboardSucceededEvent;
    Core::KEventHandler<> OnRequestGetMatchEndLeaderboardFailedEvent;
    Core::KEventHandler<>& RequestGetMatchEndLeaderboardSucceededEvent() override {
        return OnRequestGetMatchEndLeaderboardSucceededEvent;
    }

    // --- requests ---
    // The manager's own total request for "Crown" (as at start).
    void RequestLeaderboardAuto();
    // Raises OnRequestLeaderboardSentEvent, then asks for the rows around the player and the
    // top list of the current period.
    void RequestTotalLeaderboard(const std::string& name);
    // Raises OnRequestLastLeaderboardSentEvent, then asks for both lists of the period before
    // the current one. While the current Version is 0 there is no such period: nothing is sent.
    void RequestLastLeaderboard(const std::string& name);
    // "GetMatchEndLeaderboard" without timer and without retries.
    void RequestCommand_GetMatchEndLeaderboard(Common::MatchType matchType, const std::string& statName,
                                               const std::string& courtId) override;

    // --- reads ---
    Data::LeaderboardData* GetLeaderboardData(const std::string& name) const override;
    // Its current reward rows (LeaderboardHelper::GetLeaderboardRewardData).
    const std::vector<std::unique_ptr<Data::LeaderboardRewardData>>* GetLeaderboardRewardData(
        const std::string& name) const override;
    Data::LeaderboardData* GetLastLeaderboardData(const std::string& name) const;
    // The stored previous period is the one right before the current; otherwise (logged when
    // a leaderboard is missing) false, and a wrong version asks for the previous period again.
    bool IsLastLeaderboardVersionCorrect(const std::string& name);
    bool AllowShowLeaderboardEntityPanel() const;
    void ShowLeaderboardEntityPanel(const std::string& name);
    bool AllowRequestLastLeaderboard() const;

    // The local re-rank of the player's row around the player after a won match: the row takes
    // the won statistic and passes every row not strictly ahead of it. Saves.
    void UpdatePlayerLeaderboardEntryDataOnMatchWin(
        const Data::CourtLeaderboardStatisticsConfig* config) override;

    // The backend service's answers, heard from OnRegister on.
    void OnPlayFabLeaderboardGathered(Core::KEventSender,
                                      const Backend::PlayFabLeaderboardGatheredEventArgs& e);
    void OnPlayFabLeaderboardAroundPlayerGathered(
        Core::KEventSender, const Backend::PlayFabLeaderboardAroundPlayerGatheredEventArgs& e);

    // For tests and the debug panel.
    bool IsAutoRequest() const { return _isAutoRequest; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    using MatchEndReply =
        Infrastructure::Backend::PFCommandResponse<Contracts::GetMatchEndLeaderboard::Reply>;

    void Init();
    void OnTimerTick(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    // The twin answer handlers, `top` telling which list.
    void OnLeaderboardGathered(bool top, bool isSuccess, const Backend::GetLeaderboardResultData& data);
    void OnRequestSuccess_GetMatchEndLeaderboard(const MatchEndReply& reply, bool sentBeforeMatchEnded);
    void OnRequestFail_GetMatchEndLeaderboard(const Platform::BackendError& error);

    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    bool _isAutoRequest = false;
    bool _isCurrentWeekTopLeaderboardInitialRequestSent = false;
    bool _isCurrentWeekAroundPlayerLeaderboardInitialRequestSent = false;
    bool _isLastLeaderboardInitialRequestSent = false;
    bool _isTopLeaderboardRequestSuccess = false;
    bool _isAroundPlayerLeaderboardRequestSuccess = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
